# Fails when a window reaches another window by a name the compiler cannot
# check: a method called by its name through the meta-object system, or a
# member set or read by its name on another object.
#   cmake -DSRC=<source tree>/src -P checkstringcoupling.cmake
#
# A window talks to another through a typed interface the other implements
# (an abstract class of a lower room, found with dynamic_cast), or a picker
# returns its choice as a value, so that renaming a member or a slot fails to
# compile instead of failing silently.
#
# Two kinds of calls are refused:
#   - QMetaObject::invokeMethod(object, "name", ...) or with a name held in a
#     variable: only a lambda or a pointer to a member may follow the object;
#   - receiver->setProperty(...), receiver->property(...) (also with "."), and
#     setWindowMember(...): a member by its name on an object other than the
#     caller itself. A bare setProperty(...) sets the caller's own.
# What remains on purpose is listed below, one regular expression per entry,
# matched against "<file>: <receiver>.<call>(<first argument>", with the
# reason it stays.
set(KAV_ALLOWED
  # Bookkeeping tags of the input rules and the window frames on the controls
  # they look after (never a member of a window).
  "^common/dialogs/inputbehaviour\\.cpp: (next|w)\\.(setProperty|property)\\(kJumpedInto$"
  "^common/dialogs/fieldrules\\.cpp: (combo|box)\\.(setProperty|property)\\(k(Locked|TypedMaximum|ShownDateFormat)$"
  "^common/dialogs/openwindow\\.cpp: area\\.(setProperty|property)\\(\"kavActivation\"$"
  "^shell/maintoolbar\\.cpp: main\\.(setProperty|property)\\(\"kavToolbarFollowsRegistry\"$"
  "^shell/mainmenus\\.cpp: main\\.(setProperty|property)\\(\"kavMenusFollowRegistry\"$"
  "^bayplan/windows/frmbkrbayplan\\.cpp: b\\.(setProperty|property)\\(\"typingLimit\"$"
  # Qt's own property of the watched window.
  "^common/data/documentevents\\.cpp: m_window\\.property\\(\"visible\"$"
  # The registry's remembered members, set on a window as it loads.
  "^shell/windowregistry\\.cpp: w\\.setProperty\\((member\\.first\\.constData\\(|member)$"
  "^shell/windowregistry\\.(h|cpp): \\.setWindowMember\\("
)

set(found "")
file(GLOB_RECURSE files RELATIVE "${SRC}" "${SRC}/*.h" "${SRC}/*.cpp")
foreach(f ${files})
  file(READ "${SRC}/${f}" text)
  # Semicolons would split the text into a list; they matter to no rule.
  string(REPLACE ";" " " text "${text}")

  # invokeMethod whose second argument is neither a lambda nor a member pointer.
  string(REGEX MATCHALL "invokeMethod[ \t\r\n]*\\([^,(){}]*,[ \t\r\n]*[^][& \t\r\n][^,)]*" calls "${text}")
  foreach(c ${calls})
    string(REGEX REPLACE "[ \t\r\n]+" " " c "${c}")
    list(APPEND found "${f}: ${c}: calls a method by its name")
  endforeach()

  # A member by its name on another object.
  string(REGEX MATCHALL "[A-Za-z_][A-Za-z0-9_]*[ \t\r\n]*(->|\\.)[ \t\r\n]*(setProperty|property)[ \t\r\n]*\\([^,)]*" calls "${text}")
  foreach(c ${calls})
    string(REGEX REPLACE "[ \t\r\n]+" "" c "${c}")
    string(REGEX REPLACE "^([A-Za-z0-9_]+)(->|\\.)(setProperty|property)\\((.*)$" "\\1.\\3(\\4" key "${c}")
    if(key MATCHES "^this\\.")
      continue()
    endif()
    list(APPEND candidates "${f}: ${key}")
  endforeach()
  string(REGEX MATCHALL "setWindowMember[ \t\r\n]*\\([^,)]*" calls "${text}")
  foreach(c ${calls})
    string(REGEX REPLACE "[ \t\r\n]+" "" c "${c}")
    string(REGEX REPLACE "^setWindowMember" ".setWindowMember" key "${c}")
    list(APPEND candidates "${f}: ${key}")
  endforeach()
endforeach()

set(used "")
foreach(c ${candidates})
  set(allowed FALSE)
  foreach(a ${KAV_ALLOWED})
    if(c MATCHES "${a}")
      set(allowed TRUE)
      list(APPEND used "${a}")
      break()
    endif()
  endforeach()
  if(NOT allowed)
    list(APPEND found "${c}: sets or reads a member by its name")
  endif()
endforeach()

# An entry of the list that matches nothing any more is taken out, so the
# list shows what is left.
foreach(a ${KAV_ALLOWED})
  list(FIND used "${a}" i)
  if(i LESS 0)
    list(APPEND found "allowed but not found (take it out of the list): ${a}")
  endif()
endforeach()

foreach(v ${found})
  message(STATUS "${v}")
endforeach()
if(found)
  message(FATAL_ERROR "A window reaches another by a name the compiler cannot check (above).")
endif()
message(STATUS "string coupling: no method called by its name, no member set by its name on another window")
