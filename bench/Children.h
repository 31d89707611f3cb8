#pragma once

namespace bench {

/// The programs that the benchmark starts in a process of their own, chosen by the environment variable
/// CHILD_VARIABLE. Each prints one line on standard output and ends:
///
/// | CHILD_VARIABLE | what it runs                                        | the line                  |
/// |----------------|-----------------------------------------------------|---------------------------|
/// | app-start      | the application, to the home screen's first frame   | "frame"                   |
/// | app-memory     | the application, to a frame of the diary listing all | "peak KB", the peak memory |
/// |                | the readings (as many as READINGS_VARIABLE says)     |                           |
/// | empty-start    | an empty Qt Quick window, to its first frame        | "frame"                   |
/// | empty-memory   | the same                                            | "peak KB"                 |
inline constexpr char CHILD_VARIABLE[] = "HALVENA_BENCH_CHILD";
inline constexpr char READINGS_VARIABLE[] = "HALVENA_BENCH_READINGS";

bool isChild();
int runChild(int argc, char** argv);

} // namespace bench
