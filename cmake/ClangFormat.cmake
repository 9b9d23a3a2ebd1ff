# `format` rewrites every C++ source of the project in the style of .clang-format;
# `check-format` fails, naming the files, when any source differs from that style.
find_program(CLANG_FORMAT_EXECUTABLE NAMES clang-format clang-format-14)
if(NOT CLANG_FORMAT_EXECUTABLE)
  message(STATUS "clang-format not found: no format and check-format targets")
  return()
endif()

file(GLOB_RECURSE telvo_format_sources CONFIGURE_DEPENDS
  LIST_DIRECTORIES false
  RELATIVE ${PROJECT_SOURCE_DIR}
  ${PROJECT_SOURCE_DIR}/*.cpp ${PROJECT_SOURCE_DIR}/*.h)
list(FILTER telvo_format_sources EXCLUDE REGEX "^build")

add_custom_target(format
  COMMAND ${CLANG_FORMAT_EXECUTABLE} -i ${telvo_format_sources}
  WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
  COMMENT "Formatting the sources with clang-format"
  VERBATIM)

add_custom_target(check-format
  COMMAND ${CLANG_FORMAT_EXECUTABLE} --dry-run --Werror ${telvo_format_sources}
  WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
  COMMENT "Checking the sources against .clang-format"
  VERBATIM)
