# The banded report engine: the page model, pagination and text export in the
# core (no fonts needed), the painted outputs and the preview in the windows.
target_sources(kavrindolo_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/reportlayout.cpp ${CMAKE_CURRENT_LIST_DIR}/reportlayout.h
  ${CMAKE_CURRENT_LIST_DIR}/reportdata.cpp ${CMAKE_CURRENT_LIST_DIR}/reportdata.h
  ${CMAKE_CURRENT_LIST_DIR}/reportformat.cpp ${CMAKE_CURRENT_LIST_DIR}/reportformat.h
  ${CMAKE_CURRENT_LIST_DIR}/reporttextmetrics.h
  ${CMAKE_CURRENT_LIST_DIR}/reportgridmetrics.cpp ${CMAKE_CURRENT_LIST_DIR}/reportgridmetrics.h
  ${CMAKE_CURRENT_LIST_DIR}/reportdocument.cpp ${CMAKE_CURRENT_LIST_DIR}/reportdocument.h
  ${CMAKE_CURRENT_LIST_DIR}/reportpaginator.cpp ${CMAKE_CURRENT_LIST_DIR}/reportpaginator.h
  ${CMAKE_CURRENT_LIST_DIR}/reporttextwriter.cpp ${CMAKE_CURRENT_LIST_DIR}/reporttextwriter.h
  ${CMAKE_CURRENT_LIST_DIR}/report.cpp ${CMAKE_CURRENT_LIST_DIR}/report.h
  ${CMAKE_CURRENT_LIST_DIR}/pdfjoin.cpp ${CMAKE_CURRENT_LIST_DIR}/pdfjoin.h
)
target_sources(kavrindolo_gui PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/reportfontmetrics.cpp ${CMAKE_CURRENT_LIST_DIR}/reportfontmetrics.h
  ${CMAKE_CURRENT_LIST_DIR}/reportpainter.cpp ${CMAKE_CURRENT_LIST_DIR}/reportpainter.h
  ${CMAKE_CURRENT_LIST_DIR}/reportoutput.cpp ${CMAKE_CURRENT_LIST_DIR}/reportoutput.h
  ${CMAKE_CURRENT_LIST_DIR}/reportpreview.cpp ${CMAKE_CURRENT_LIST_DIR}/reportpreview.h
  ${CMAKE_CURRENT_LIST_DIR}/reportpreview.ui
)

# Every layout file src/reports/layouts/<name>.json is compiled in as
# ":/reports/<name>.json" (Report::fromResource(name)); adding a layout needs
# no change here.
file(GLOB KAV_REPORT_LAYOUTS CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/layouts/*.json)
list(SORT KAV_REPORT_LAYOUTS)
set(KAV_REPORTS_QRC ${CMAKE_CURRENT_BINARY_DIR}/reports.qrc)
set(_qrc "<RCC><qresource prefix=\"/\">\n")
foreach(f ${KAV_REPORT_LAYOUTS})
  get_filename_component(n ${f} NAME)
  string(APPEND _qrc "<file alias=\"reports/${n}\">${f}</file>\n")
endforeach()
string(APPEND _qrc "</qresource></RCC>\n")
file(GENERATE OUTPUT ${KAV_REPORTS_QRC} CONTENT "${_qrc}")
target_sources(kavrindolo_core PRIVATE ${KAV_REPORTS_QRC})
