# Shared build helpers: the libraries of each source folder and one test executable per test folder.
#
# Rules (what the tests call and the screens show) link Qt Core, Gui and Sql only, so a widget header included
# in a rule file does not compile. Screens link Widgets and PrintSupport on top of the rules below them.

set(INVDESK_RULE_QT Qt6::Core Qt6::Gui Qt6::Sql)
set(INVDESK_SCREEN_QT Qt6::Core Qt6::Gui Qt6::Widgets Qt6::Sql Qt6::PrintSupport)

function(invdesk_target name kind sources depends)
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
  if(kind STREQUAL "rules")
    target_link_libraries(${name} PUBLIC ${depends} ${INVDESK_RULE_QT})
  else()
    target_link_libraries(${name} PUBLIC ${depends} ${INVDESK_SCREEN_QT})
  endif()
  target_compile_options(${name} PRIVATE -Wall -Wextra -Wno-unused-parameter)
endfunction()

# invdesk_rules(<name> DEPENDS <libs...>): every .cpp/.h of the folder is one library of rules.
function(invdesk_rules name)
  cmake_parse_arguments(ARG "" "" "DEPENDS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  invdesk_target(${name} rules "${sources}" "${ARG_DEPENDS}")
endfunction()

# invdesk_screens(<name> DEPENDS <libs...>): every .cpp/.h of the folder is one library of screens.
function(invdesk_screens name)
  cmake_parse_arguments(ARG "" "" "DEPENDS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  invdesk_target(${name} screens "${sources}" "${ARG_DEPENDS}")
endfunction()

# invdesk_subsystem(<name> RULES_DEPENDS <libs...> SCREENS_DEPENDS <libs...> [SCREENS <files...>]):
# a subsystem folder builds two libraries. <name> holds its rules; <name>_screens holds its forms (every
# frm*.cpp/.h and Register*.cpp/.h, and the files listed after SCREENS) and links <name>.
function(invdesk_subsystem name)
  cmake_parse_arguments(ARG "" "" "RULES_DEPENDS;SCREENS_DEPENDS;SCREENS" ${ARGN})
  file(GLOB all CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  set(rules)
  set(screens)
  foreach(f ${all})
    get_filename_component(base ${f} NAME)
    get_filename_component(stem ${f} NAME_WE)
    if(base MATCHES "^(frm|Register)" OR stem IN_LIST ARG_SCREENS)
      list(APPEND screens ${f})
    else()
      list(APPEND rules ${f})
    endif()
  endforeach()
  invdesk_target(${name} rules "${rules}" "${ARG_RULES_DEPENDS}")
  invdesk_target(${name}_screens screens "${screens}" "${name};${ARG_SCREENS_DEPENDS}")
endfunction()

# A sanitizer build stops a test at the first report and prints where; leaks are not reported (Qt and the
# database drivers keep their one-time allocations to the end of the process).
if(INVDESK_SANITIZE)
  set(INVDESK_SANITIZER_ENV
      ";ASAN_OPTIONS=detect_leaks=0:halt_on_error=1;UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1")
  set(INVDESK_TEST_TIMEOUT 600)
else()
  set(INVDESK_SANITIZER_ENV "")
  set(INVDESK_TEST_TIMEOUT 180)
endif()

# The ODBC runs read a copy of this computer's ODBC driver list (/etc, where unixODBC keeps it) with the
# drivers' logging off: Debian's psqlODBC entry has CommLog=1, and every test process would leave a log
# file in /tmp. ODBCSYSINI points the driver manager at the copy.
set(INVDESK_ODBC_DIR ${CMAKE_BINARY_DIR}/odbc)
foreach(ini odbcinst.ini odbc.ini)
  set(text "")
  if(EXISTS /etc/${ini})
    file(READ /etc/${ini} text)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS /etc/${ini})
  endif()
  string(REGEX REPLACE "(^|\n)[ \t]*(CommLog|Debug)[ \t]*=[^\n]*" "\\1\\2=0" text "${text}")
  file(WRITE ${INVDESK_ODBC_DIR}/${ini} "${text}")
endforeach()

# invdesk_test(<folder> LIBS <libs...>): the .cpp files of tests/<folder> form one test executable, run by
# CTest on SQLite, on PostgreSQL and on PostgreSQL through ODBC (the server runs are skipped when no server is
# configured). Each run carries its engine as a CTest label: ctest -L odbc.
function(invdesk_test folder)
  cmake_parse_arguments(ARG "" "" "LIBS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.h)
  set(exe test_${folder})
  add_executable(${exe} ${sources})
  target_link_libraries(${exe} PRIVATE testsupport ${ARG_LIBS} Qt6::Test)
  foreach(engine sqlite postgresql odbc)
    set(env "INVDESK_TEST_ENGINE=${engine};QT_QPA_PLATFORM=offscreen${INVDESK_SANITIZER_ENV}")
    if(engine STREQUAL "odbc")
      string(APPEND env ";ODBCSYSINI=${INVDESK_ODBC_DIR}")
    endif()
    add_test(NAME ${folder}-${engine} COMMAND ${exe})
    set_tests_properties(${folder}-${engine} PROPERTIES
      ENVIRONMENT "${env}"
      LABELS ${engine}
      SKIP_RETURN_CODE 77
      TIMEOUT ${INVDESK_TEST_TIMEOUT})
  endforeach()
endfunction()
