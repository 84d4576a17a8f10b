# Fails when a window reaches another window by a name the compiler cannot
# check: a method called by its name through the meta-object system, or a
# member set or read by its name on another object.
#   cmake -DSRC=<source tree>/src [-DTESTS=<source tree>/tests]
#         [-DBENCH=<source tree>/bench] -P checkstringcoupling.cmake
#
# A window talks to another through a typed interface the other implements
# (an abstract class of a lower room, found with dynamic_cast), or a picker
# returns its choice as a value, so that renaming a member or a slot fails to
# compile instead of failing silently.
#
# These calls are refused:
#   - QMetaObject::invokeMethod(object, "name", ...) or with a name held in a
#     variable: only a lambda or a pointer to a member may follow the object;
#   - receiver->setProperty(...), receiver->property(...) (also with "."), and
#     setWindowMember(...): a member by its name on an object other than the
#     caller itself. A bare setProperty(...) sets the caller's own.
#   - FindOpenWindow(...) with a name: an open window is found by its type,
#     FindOpenWindow<Type>() (a window class or an interface it implements).
#     Never allowed.
#   - runAction("...") and registerAction("..."): an operation of another
#     folder run by a name instead of called. Never allowed.
#   - receiver->findChild<T>(...) and receiver->findChildren<T>(...) on an
#     object other than the caller itself (a bare call, this->) or one of its
#     own Designer controls (ui->box->findChildren...): a window finds only its
#     own children, and reaches its own controls through its ui pointers.
#   - a window's registered name spelt as a literal ("frm...", "Frm...") and
#     passed to the window registry (registerWindow, load, show, window,
#     isRegistered): the names are declared once, in shell/windownames.h, and
#     a misspelt constant fails to compile. Never allowed.
#   - a box's name spelt as text in the PPKB entry window, its field rules,
#     display and their shared tables (hints, capitals, locked boxes): they
#     tell the boxes by the window's ui pointers. Never allowed.
#   - behaviour chosen by a window's caption or a control's object name:
#     windowTitle() or objectName() compared (==, !=), searched or cut
#     (contains, startsWith, endsWith, mid, left, right, section, compare,
#     indexOf), or handed alone to a call: a window goes by its type, its
#     mode or a declared property, a control by its ui pointer, so a new
#     caption or a renamed box changes no behaviour. What remains is listed
#     in KAV_ALLOWED_CAPTIONS, which may only shrink.
#   - MainToolbar::button(bar, n), MainToolbar::ButtonClick(n) and
#     ButtonMenuClick(n, ...) with a number (also one cast to the enum): a
#     button of the main toolbar is told by MainToolbar::Button, so a moved
#     button fails to compile. Never allowed, in the tests and benchmarks too.
# The program (SRC) is held to all of them; the tests (TESTS) and the
# benchmarks (BENCH), which reach windows through the registry's names and
# look into the windows they drive, to the calls by a name: invokeMethod,
# setProperty and property, FindOpenWindow, runAction, and the main toolbar's
# buttons by their place. Their files are
# listed as "tests/..." and "bench/...".
# What remains on purpose is listed below, one regular expression per entry,
# matched against "<file>: <receiver>.<call>(<first argument>" (for a lookup
# "<file>: <receiver>.findChild<T>(<first argument>"), with the reason it
# stays. The list may only shrink.
set(KAV_ALLOWED
  # Bookkeeping tags of the input rules and the window frames on the controls
  # they look after (never a member of a window).
  "^common/dialogs/inputbehaviour\\.cpp: (next|w)\\.(setProperty|property)\\(kJumpedInto$"
  "^common/dialogs/fieldrules\\.cpp: (combo|box)\\.(setProperty|property)\\(k(Locked|TypedMaximum|ShownDateFormat)$"
  "^common/dialogs/boundboxes\\.cpp: box\\.(setProperty|property)\\(kEditedMark$"
  "^common/dialogs/openwindow\\.cpp: area\\.(setProperty|property)\\(\"kavActivation\"$"
  "^shell/maintoolbar\\.cpp: main\\.(setProperty|property)\\(\"kavToolbarFollowsRegistry\"$"
  "^shell/mainmenus\\.cpp: main\\.(setProperty|property)\\(\"kavMenusFollowRegistry\"$"
  # Qt's own property of the watched window.
  "^common/data/documentevents\\.cpp: m_window\\.property\\(\"visible\"$"
  # Tags the tests put on their own helper objects: the stub server's
  # answered socket, a window marked to see whether it is loaded again.
  "^tests/reference/httpstub\\.h: s\\.(setProperty|property)\\(\"answered\"$"
  "^tests/app_shell/test_menus\\.cpp: first\\.(setProperty|property)\\(\"loadedOnce\"$"

  # --- Lookups on an object other than the caller (findChild, findChildren)
  # Rules applied to whatever window they are given, walking it by type: the
  # input and key rules, the field rules, the window frames, a backup run
  # that locks a window's controls while it works.
  "^common/dialogs/inputbehaviour\\.cpp: (window|form)\\.findChild(ren)?<(QAbstractItemView|QWidget|QMenuBar)\\*>\\((QString\\(|)$"
  "^common/dialogs/openwindow\\.cpp: (window|top)\\.findChildren<(QAbstractItemView|QWidget)\\*>\\($"
  "^common/dialogs/openwindow\\.cpp: view\\.findChild<ColumnFit\\*>\\(QString\\($"
  "^common/dialogs/fieldrules\\.cpp: window\\.findChildren<QLineEdit\\*>\\($"
  "^common/dialogs/entryrows\\.cpp: window\\.findChildren<QWidget\\*>\\($"
  "^transfer/backupwindows/backuprun\\.cpp: window\\.findChildren<QWidget\\*>\\($"
  # The program-wide Escape rule presses the window's own cancel button,
  # which every window names cmdCancel (the preview cmdClose).
  "^common/dialogs/inputbehaviour\\.cpp: window\\.findChildren<QAbstractButton\\*>\\(n$"
  # The bar of numbered buttons (cmdNavigasi_0, _1, ...) that a window hands
  # to the shared set-up with itself; a missing one is reported by name.
  "^common/dialogs/entryrows\\.cpp: window\\.findChild<QPushButton\\*>\\(name$"
  "^reference/ui/refui\\.cpp: window\\.findChild<QPushButton\\*>\\(QStringLiteral\\(\"cmdNavigasi_\"$"
  # A window's helpers over its own frames and boxes, handed the window or
  # a frame of it.
  "^manifest/entry/frmmanifest_header\\.cpp: frame\\.findChildren<QLabel\\*>\\($"
  "^arrival/rksp/frmrksp_local\\.h: window\\.findChildren<QLineEdit\\*>\\($"
  "^ppkb/entry/ppkblook\\.h: band\\.findChildren<QLabel\\*>\\($"
  "^app/start/mdimain\\.cpp: viewport\\.findChildren<QWidget\\*>\\($"
  # The program's own marker objects on the application.
  "^common/dialogs/(inputbehaviour|datenames)\\.cpp: qApp\\.findChild<QObject\\*>\\(QStringLiteral\\(\"kav(KeyboardRules|IndonesianDateNames)\"$"
  # Qt's own file dialog, whose parts Qt names.
  "^common/dialogs/filedialognames\\.cpp: dialog\\.findChild<(QTreeView|QListView|QSplitter)\\*>\\(QStringLiteral\\(\"(treeView|sidebar|splitter)\"$"
  # The shell keeps the main window's menus and toolbars, which it made
  # itself under the names of its one menu tree and toolbar list, and finds
  # the MDI area by type.
  "^shell/(mainmenus|maintoolbar)\\.cpp: main\\.findChild<(QAction|QMenu|QToolBar)\\*>\\(name$"
  "^shell/windowregistry\\.cpp: main\\.findChild<QMdiArea\\*>\\($"
)

# Behaviour still chosen by a caption or an object name, matched against
# "<file>: <the expression>", by its owner's change.
set(KAV_ALLOWED_CAPTIONS
  # The boxes a window empties or locks, told by the prefix "txt" of their
  # names (documents, PPKB, RKSP and JKSP windows).
  "^manifest/entry/frmdok\\.cpp: box->objectName\\(\\)\\.startsWith\\($"
  "^ppkb/entry/frmppkbd\\.cpp: b->objectName\\(\\)\\.startsWith\\($"
  "^ppkb/entry/frmpenetapan\\.cpp: l->objectName\\(\\)\\.startsWith\\($"
  "^arrival/rksp/frmrksp_local\\.h: box->objectName\\(\\)\\.startsWith\\($"
  "^arrival/jksp/frmjksp\\.cpp: box->objectName\\(\\)\\.startsWith\\($"
  # The manifest entry window's notes take their header table from its caption.
  "^manifest/entry/frmmanifest_header\\.cpp: \\(windowTitle\\(\\)\\)$"
)

set(found "")
set(files "")
file(GLOB_RECURSE program RELATIVE "${SRC}" "${SRC}/*.h" "${SRC}/*.cpp")
foreach(f ${program})
  list(APPEND files "${SRC}/${f}|${f}|program")
endforeach()
foreach(tree TESTS BENCH)
  if(DEFINED ${tree})
    string(TOLOWER "${tree}" label)
    file(GLOB_RECURSE others RELATIVE "${${tree}}" "${${tree}}/*.h" "${${tree}}/*.cpp")
    foreach(f ${others})
      # The check's own fixtures show what it refuses.
      if(NOT "${label}/${f}" MATCHES "^tests/layers/fixtures/")
        list(APPEND files "${${tree}}/${f}|${label}/${f}|other")
      endif()
    endforeach()
  endif()
endforeach()
foreach(entry ${files})
  string(REPLACE "|" ";" entry "${entry}")
  list(GET entry 0 path)
  list(GET entry 1 f)
  list(GET entry 2 kind)
  file(READ "${path}" text)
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
  # A window found by its name, an operation run by its name.
  string(REGEX MATCHALL "FindOpenWindow[ \t\r\n]*\\([ \t\r\n]*[^) \t\r\n][^)]*" calls "${text}")
  foreach(c ${calls})
    string(REGEX REPLACE "[ \t\r\n]+" " " c "${c}")
    list(APPEND found "${f}: ${c}: finds a window by its name (use FindOpenWindow<Type>())")
  endforeach()
  string(REGEX MATCHALL "(runAction|registerAction)[ \t\r\n]*\\([ \t\r\n]*(QStringLiteral[ \t\r\n]*\\(|QLatin1String(View)?[ \t\r\n]*\\(|QString::fromLatin1[ \t\r\n]*\\(|QString[ \t\r\n]*\\(|u)?[ \t\r\n]*\"[^\"]*\"" calls "${text}")
  foreach(c ${calls})
    string(REGEX REPLACE "[ \t\r\n]+" "" c "${c}")
    list(APPEND found "${f}: ${c}: runs an operation by its name (call it)")
  endforeach()
  # A button of the main toolbar pressed or looked up by its place on the
  # bar: a number, or a number cast to the bar's enum.
  string(REGEX MATCHALL "MainToolbar[ \t\r\n]*::[ \t\r\n]*(button[ \t\r\n]*\\([^,()]*,|ButtonClick[ \t\r\n]*\\(|ButtonMenuClick[ \t\r\n]*\\()[ \t\r\n]*(static_cast[ \t\r\n]*<[^>]*>[ \t\r\n]*\\(|(MainToolbar[ \t\r\n]*::[ \t\r\n]*)?Button[ \t\r\n]*[({])?[ \t\r\n]*[-+]?[0-9]+" calls "${text}")
  foreach(c ${calls})
    string(REGEX REPLACE "[ \t\r\n]+" "" c "${c}")
    list(APPEND found "${f}: ${c}: presses a main toolbar button by its place (use MainToolbar::Button)")
  endforeach()
  if(kind STREQUAL "other")
    continue()
  endif()
  # A lookup of children on another object: the receiver is the caller's
  # own (this->, or a ui-> control) or it is listed.
  string(REGEX MATCHALL "([A-Za-z_][A-Za-z0-9_]*[ \t\r\n]*->[ \t\r\n]*)?[A-Za-z_][A-Za-z0-9_]*(\\(\\))?[ \t\r\n]*(->|\\.)[ \t\r\n]*findChild(ren)?[ \t\r\n]*<[^>]*>[ \t\r\n]*\\([^,)]*" calls "${text}")
  foreach(c ${calls})
    string(REGEX REPLACE "[ \t\r\n]+" "" c "${c}")
    if(c MATCHES "^(this|ui)->")
      continue()
    endif()
    string(REGEX REPLACE "^([A-Za-z0-9_]+->)?([A-Za-z0-9_]+(\\(\\))?)(->|\\.)(findChild.*)$" "\\2.\\5" key "${c}")
    list(APPEND candidates "${f}: ${key}")
  endforeach()
  # A registry name spelt as a literal where the registry is called.
  string(REGEX MATCHALL "(\\.|->)[ \t\r\n]*(registerWindow|load|show|window|isRegistered)[ \t\r\n]*\\([ \t\r\n]*(QStringLiteral[ \t\r\n]*\\(|QLatin1String(View)?[ \t\r\n]*\\(|QString::fromLatin1[ \t\r\n]*\\(|QString[ \t\r\n]*\\(|u)?[ \t\r\n]*\"[fF]rm[A-Za-z0-9_]*\"" calls "${text}")
  foreach(c ${calls})
    string(REGEX REPLACE "[ \t\r\n]+" "" c "${c}")
    list(APPEND found "${f}: ${c}: names a registered window by a literal (use shell/windownames.h)")
  endforeach()
  # Behaviour chosen by a caption or an object name: the call compared,
  # searched or cut; a comparison with the call on its right; the call
  # handed alone to another.
  set(ws "[ \t\r\n]*")
  set(call "(windowTitle|objectName)${ws}\\(${ws}\\)")
  set(uses "")
  string(REGEX MATCHALL "[A-Za-z0-9_>.(!=-]*${call}${ws}(==|!=|\\.${ws}[a-zA-Z]+${ws}\\()" hits "${text}")
  foreach(h ${hits})
    if(h MATCHES "\\.${ws}(contains|startsWith|endsWith|mid|left|right|section|compare|indexOf)${ws}\\($" OR h MATCHES "[!=]=$")
      # Without what stands before the receiver (a parenthesis, a "!").
      string(REGEX REPLACE "^[(!=]+" "" h "${h}")
      list(APPEND uses "${h}")
    endif()
  endforeach()
  string(REGEX MATCHALL "(==|!=)${ws}[A-Za-z0-9_>.-]*${call}" hits "${text}")
  list(APPEND uses ${hits})
  string(REGEX MATCHALL "\\(${ws}${call}${ws}\\)" hits "${text}")
  list(APPEND uses ${hits})
  foreach(c ${uses})
    string(REGEX REPLACE "[ \t\r\n]+" "" c "${c}")
    list(APPEND captions "${f}: ${c}")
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
    if(c MATCHES ": [^ ]*\\.findChild")
      list(APPEND found "${c}: looks into another object's children")
    else()
      list(APPEND found "${c}: sets or reads a member by its name")
    endif()
  endif()
endforeach()

set(usedCaptions "")
foreach(c ${captions})
  set(allowed FALSE)
  foreach(a ${KAV_ALLOWED_CAPTIONS})
    if(c MATCHES "${a}")
      set(allowed TRUE)
      list(APPEND usedCaptions "${a}")
      break()
    endif()
  endforeach()
  if(NOT allowed)
    list(APPEND found "${c}: chooses behaviour by a caption or an object name (go by the type, the mode or the ui pointer)")
  endif()
endforeach()
foreach(a ${KAV_ALLOWED_CAPTIONS})
  list(FIND usedCaptions "${a}" i)
  if(i LESS 0)
    list(APPEND found "allowed but not found (take it out of the list): ${a}")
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

# The PPKB entry window, its field rules, display and shared tables tell its
# boxes by their ui pointers, never by a box's name spelt as text.
foreach(f ppkb/entry/frmppkbd.cpp ppkb/entry/frmppkbd_fields.cpp ppkb/entry/frmppkbd_display.cpp
          ppkb/entry/frmppkbd_local.h)
  if(EXISTS "${SRC}/${f}")
    file(READ "${SRC}/${f}" text)
    string(REGEX MATCHALL "\"(txt|lbl|cbo|opt|chk|cmd|fra|pic)[A-Z][A-Za-z_0-9]*\"" literals "${text}")
    foreach(l ${literals})
      list(APPEND found "${f}: ${l}: a box told by its name, not by its ui pointer")
    endforeach()
  endif()
endforeach()

foreach(v ${found})
  message(STATUS "${v}")
endforeach()
if(found)
  message(FATAL_ERROR "A window reaches another by a name the compiler cannot check (above).")
endif()
message(STATUS "string coupling: no method called by its name, no member set by its name on another window, no lookup into another window's children, no registered window named by a literal")
