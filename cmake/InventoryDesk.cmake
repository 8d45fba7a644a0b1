# Shared build helpers: one library per source folder, one test executable per test folder.

# invdesk_library(<name> DEPENDS <libs...>): every .cpp/.h of the current folder becomes library <name>.
function(invdesk_library name)
  cmake_parse_arguments(ARG "" "" "DEPENDS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${ARG_DEPENDS} Qt6::Core Qt6::Gui Qt6::Widgets Qt6::Sql Qt6::PrintSupport)
  target_compile_options(${name} PRIVATE -Wall -Wextra -Wno-unused-parameter)
endfunction()

# invdesk_test(<folder> LIBS <libs...>): the .cpp files of tests/<folder> form one test executable, run by
# CTest once on SQLite and once on PostgreSQL (the PostgreSQL run is skipped when no server is configured).
function(invdesk_test folder)
  cmake_parse_arguments(ARG "" "" "LIBS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.h)
  set(exe test_${folder})
  add_executable(${exe} ${sources})
  target_link_libraries(${exe} PRIVATE testsupport ${ARG_LIBS} Qt6::Test)
  foreach(engine sqlite postgresql)
    add_test(NAME ${folder}-${engine} COMMAND ${exe})
    set_tests_properties(${folder}-${engine} PROPERTIES
      ENVIRONMENT "INVDESK_TEST_ENGINE=${engine};QT_QPA_PLATFORM=offscreen"
      SKIP_RETURN_CODE 77
      TIMEOUT 600)
  endforeach()
endfunction()
