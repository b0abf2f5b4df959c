# Fails, naming each offending line, when a window's source names a control
# of another window outside the allow-list below: a window asks another for
# what it means (a named method of the window that owns the controls) and
# never reads or writes the other's boxes, buttons and pictures itself.
#   cmake -DSOURCE_DIR=<project folder> -P cmake/CheckWindowControls.cmake
#
# A window is FormN, its files FormN*.h and FormN*.cpp in a window folder;
# its controls are the members its header declares as ui:: objects built on
# the window or on one of its pictures (`ui::TextBox Text1{this};`), and the
# methods that hand one out (`ui::TextBox& resultBox(int row);`). A line
# of window M names a control C of window N (N not M) when it holds
#   formN().C                   through the accessor,
#   v.C or v->C                 where the file declares v as a FormN
#                               (`FormN& v = formN();`, a parameter
#                               `const FormN& v`, `auto& v = formN();`),
#   FormN::C                    a pointer to the member, or the like.
# Comments (from // to the line's end) are passed over.
cmake_minimum_required(VERSION 3.25)

set(window_folders setup model observations statistics tools twobody)

# Controls another window may name, as "FormM FormN.C", each with the reason.
set(allowed
  # The trigger boxes, by which one window starts another's handler:
  # writing one runs its owner's Change handler at once, nested in the
  # write. They stay boxes so that the handlers fire where and when they
  # always have; each is written through the method of its owner named in
  # brackets, and the window that starts the work may name the box itself.
  "Form15 Form2.Text53"    # [Form2::requestPlanExperimentRun] the plan window starts a model run
  "Form2 Form15.Text3"     # [Form15::requestNextExperiment] a model run of a plan ended
  "Form13 Form10.Text51"   # [Form10::requestDateConversion] the plan's start date into a Julian Day
  "Form13 Form10.Text52"   # [Form10::requestPlanSummary] the plan loaded: its summary printed
  "Form10 Form13.Text16"   # [Form13::requestPlanBoxesRead] the plan's boxes read before a run
  "Form16 Form17.Text5"    # [Form17::requestLawsApplied] the eclipse window has both laws applied again
  "Form4 Form1.Text28"     # [Form1::showNewInitialData] the grid shows the new initial data
)

# Lines of a file as a list; ";", "[" and "]", which CMake's lists would
# take for their own, stand as the words <semicolon>, <open> and <close>.
function(read_lines file out)
  file(READ "${file}" text)
  string(REPLACE ";" "<semicolon>" text "${text}")
  string(REPLACE "[" "<open>" text "${text}")
  string(REPLACE "]" "<close>" text "${text}")
  string(REPLACE "\n" ";" text "${text}")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

# The window a file belongs to: N of FormN*.h or FormN*.cpp, or nothing.
function(window_of file out)
  get_filename_component(name "${file}" NAME)
  if(name MATCHES "^Form([0-9]+)([^0-9].*)?\\.(h|cpp)$")
    set(${out} "${CMAKE_MATCH_1}" PARENT_SCOPE)
  else()
    set(${out} "" PARENT_SCOPE)
  endif()
endfunction()

set(sources "")
foreach(folder IN LISTS window_folders)
  file(GLOB_RECURSE found "${SOURCE_DIR}/${folder}/Form*.h" "${SOURCE_DIR}/${folder}/Form*.cpp")
  list(APPEND sources ${found})
endforeach()
list(SORT sources)
if(NOT sources)
  message(FATAL_ERROR "no window's source below ${SOURCE_DIR}")
endif()

# The controls of each window: controls_<N>.
foreach(source IN LISTS sources)
  window_of("${source}" window)
  if(window STREQUAL "" OR NOT source MATCHES "\\.h$")
    continue()
  endif()
  read_lines("${source}" lines)
  foreach(line IN LISTS lines)
    if(NOT line MATCHES "^[ \t]*ui::[A-Za-z]+")
      continue()
    endif()
    string(REGEX REPLACE "//.*" "" line "${line}")
    string(REGEX MATCHALL "[A-Za-z_][A-Za-z0-9_]*[ \t]*{(this|Picture[A-Za-z0-9_]*)[,}]" declared "${line}")
    foreach(declaration IN LISTS declared)
      string(REGEX MATCH "^[A-Za-z_][A-Za-z0-9_]*" control "${declaration}")
      list(APPEND controls_${window} ${control})
    endforeach()
    # A method that hands out one of the controls counts as a control.
    if(line MATCHES "^[ \t]*ui::[A-Za-z]+[ \t]*&[ \t]*([A-Za-z_][A-Za-z0-9_]*)[ \t]*\\(")
      list(APPEND controls_${window} ${CMAKE_MATCH_1})
    endif()
  endforeach()
endforeach()

set(offences "")
foreach(source IN LISTS sources)
  window_of("${source}" window)
  if(window STREQUAL "")
    continue()
  endif()
  file(RELATIVE_PATH name "${SOURCE_DIR}" "${source}")
  read_lines("${source}" lines)

  # The names this file gives to other windows: window_of_<name>.
  set(references "")
  foreach(line IN LISTS lines)
    string(REGEX REPLACE "//.*" "" line "${line}")
    string(REGEX MATCHALL "Form[0-9]+[ \t]*[&*]+[ \t]*[A-Za-z_][A-Za-z0-9_]*" declared "${line}")
    string(REGEX MATCHALL "auto[ \t]*[&*]+[ \t]*[A-Za-z_][A-Za-z0-9_]*[ \t]*=[ \t]*form[0-9]+\\(\\)" bound "${line}")
    foreach(declaration IN LISTS declared bound)
      string(REGEX REPLACE "^Form([0-9]+)[ \t]*[&*]+[ \t]*([A-Za-z_][A-Za-z0-9_]*)$" "\\1;\\2" named "${declaration}")
      string(REGEX REPLACE "^auto[ \t]*[&*]+[ \t]*([A-Za-z_][A-Za-z0-9_]*)[ \t]*=[ \t]*form([0-9]+).*" "\\2;\\1" named "${named}")
      list(GET named 0 other)
      list(GET named 1 reference)
      if(NOT other STREQUAL window)
        set(window_of_${reference} ${other})
        list(APPEND references ${reference})
      endif()
    endforeach()
  endforeach()
  list(REMOVE_DUPLICATES references)
  list(JOIN references "|" reference_names)

  set(number 0)
  foreach(line IN LISTS lines)
    math(EXPR number "${number} + 1")
    string(REGEX REPLACE "//.*" "" code "${line}")
    set(uses "")
    string(REGEX MATCHALL "form[0-9]+\\(\\)(\\.|->)[A-Za-z_][A-Za-z0-9_]*" through_accessor "${code}")
    string(REGEX MATCHALL "Form[0-9]+::[A-Za-z_][A-Za-z0-9_]*" qualified "${code}")
    foreach(use IN LISTS through_accessor qualified)
      string(REGEX MATCH "^[Ff]orm([0-9]+)[^A-Za-z0-9_]+([A-Za-z_][A-Za-z0-9_]*)$" parts "${use}")
      list(APPEND uses "${CMAKE_MATCH_1}.${CMAKE_MATCH_2}")
    endforeach()
    if(references)
      string(REGEX MATCHALL "(^|[^A-Za-z0-9_.>])(${reference_names})(\\.|->)[A-Za-z_][A-Za-z0-9_]*" through_reference "${code}")
      foreach(use IN LISTS through_reference)
        string(REGEX MATCH "(${reference_names})(\\.|->)([A-Za-z_][A-Za-z0-9_]*)$" parts "${use}")
        list(APPEND uses "${window_of_${CMAKE_MATCH_1}}.${CMAKE_MATCH_3}")
      endforeach()
    endif()
    foreach(use IN LISTS uses)
      string(REGEX MATCH "^([0-9]+)\\.(.*)$" parts "${use}")
      set(other "${CMAKE_MATCH_1}")
      set(control "${CMAKE_MATCH_2}")
      if(other STREQUAL window OR NOT control IN_LIST controls_${other})
        continue()
      endif()
      if("Form${window} Form${other}.${control}" IN_LIST allowed)
        continue()
      endif()
      string(STRIP "${line}" text)
      list(APPEND offences "${name}:${number}: Form${other}.${control}: ${text}")
    endforeach()
  endforeach()
endforeach()

if(offences)
  list(LENGTH offences count)
  list(JOIN offences "\n  " text)
  string(REPLACE "<semicolon>" ";" text "${text}")
  string(REPLACE "<open>" "[" text "${text}")
  string(REPLACE "<close>" "]" text "${text}")
  message(FATAL_ERROR "a window names another window's controls only where the allow-list of "
                      "cmake/CheckWindowControls.cmake says why; these do not (${count}):\n  ${text}")
endif()
