# Compile and link settings every target of ours shares, tests included:
# warnings on and fatal, UTF-8 sources whose literals become GBK bytes, and a
# statically linked result that needs no mingw DLL beside it.
add_library(base_options INTERFACE)
target_compile_options(base_options INTERFACE
  -Wall -Wextra -Werror
  -finput-charset=UTF-8 -fexec-charset=GBK)
target_compile_definitions(base_options INTERFACE
  WIN32_LEAN_AND_MEAN NOMINMAX _WIN32_WINNT=0x0601 WINVER=0x0601)
target_include_directories(base_options INTERFACE ${PROJECT_SOURCE_DIR})
target_link_options(base_options INTERFACE -static -static-libgcc -static-libstdc++)

# The program's own code: no exceptions or RTTI.
add_library(project_options INTERFACE)
target_link_libraries(project_options INTERFACE base_options)
target_compile_options(project_options INTERFACE
  $<$<COMPILE_LANGUAGE:CXX>:-fno-exceptions -fno-rtti>)

# The images that ship (setup.exe, unrar.dll and the product's programs) carry
# no symbols or debug sections; the test programs keep theirs for backtraces.
add_library(release_image INTERFACE)
target_link_options(release_image INTERFACE -s)

# Tests use GoogleTest, which wants exceptions; everything else is the same.
add_library(test_options INTERFACE)
target_link_libraries(test_options INTERFACE base_options)
