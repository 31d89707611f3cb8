add_compile_options(-Wall -Wextra -Wpedantic -Wnon-virtual-dtor -Woverloaded-virtual)
add_compile_definitions(QT_NO_FOREACH QT_DISABLE_DEPRECATED_BEFORE=0x060400)

# halvena_add_library(NAME SOURCES file... [PUBLIC library...] [PRIVATE library...])
# One layer of src/, as the static library halvena::NAME.
function(halvena_add_library name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;PUBLIC;PRIVATE")
    add_library(halvena_${name} STATIC ${arg_SOURCES})
    add_library(halvena::${name} ALIAS halvena_${name})
    target_include_directories(halvena_${name} PUBLIC "${PROJECT_SOURCE_DIR}/src" "${PROJECT_BINARY_DIR}/generated")
    target_link_libraries(halvena_${name} PUBLIC ${arg_PUBLIC} PRIVATE ${arg_PRIVATE})
endfunction()

# halvena_add_test(NAME LIBRARIES library... [SOURCES file...])
# The Qt Test program NAME.cpp, run headless by CTest as <folder>/NAME.
function(halvena_add_test name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;LIBRARIES")
    file(RELATIVE_PATH folder "${PROJECT_SOURCE_DIR}/tests" "${CMAKE_CURRENT_SOURCE_DIR}")
    add_executable(${name} ${name}.cpp ${arg_SOURCES})
    target_link_libraries(${name} PRIVATE halvena::testsupport ${arg_LIBRARIES})
    add_test(NAME ${folder}/${name} COMMAND ${name})
    set_tests_properties(${folder}/${name} PROPERTIES
        TIMEOUT 600
        ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QT_QUICK_BACKEND=software;LC_ALL=C.UTF-8")
endfunction()

option(HALVENA_FUZZ "Link the fuzzers with libFuzzer; needs clang" OFF)

# halvena_add_fuzzer(NAME LIBRARIES library... SEEDS hex...)
# The libFuzzer target NAME.cpp, which scripts/fuzz runs from the given inputs. Other builds only compile it.
function(halvena_add_fuzzer name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "LIBRARIES;SEEDS")
    if(HALVENA_FUZZ)
        set(folder "${PROJECT_BINARY_DIR}/fuzzers")
        add_executable(${name} ${name}.cpp)
        target_link_options(${name} PRIVATE -fsanitize=fuzzer)
        set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${folder}")
        list(JOIN arg_SEEDS "\n" seeds)
        file(GENERATE OUTPUT "${folder}/${name}.seeds" CONTENT "${seeds}\n")
        if(NOT TARGET fuzzers)
            add_custom_target(fuzzers)
        endif()
        add_dependencies(fuzzers ${name})
    else()
        add_library(${name} OBJECT ${name}.cpp)
    endif()
    target_link_libraries(${name} PRIVATE ${arg_LIBRARIES})
endfunction()
