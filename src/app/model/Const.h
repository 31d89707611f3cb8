#pragma once

namespace app::Const {

/// The local database, whose file is this name with ".db".
inline constexpr char DATABASE[] = "Pelmora";
/// The bundle of the application's texts.
inline constexpr char RESOURCES[] = "resources";

} // namespace app::Const
