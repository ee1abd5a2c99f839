# What each program carries from resources/: its question bank and its
# scenario documents. A program calls these with its own folders.

# tervoxa_banco(<Host>
#     [ITEMS <folder of itemNNN.sql>]      default: <caller's source dir>/<host in lower case>
#     [DEFINICION <test definition .sql>]  default: <caller's source dir>/<Host>.sql
#     [ESQUEMA <schema .sql>])             default: <caller's source dir>/esquema.sql
# Builds <caller's binary dir>/MSODB<Host>.bank, target tervoxa_banco_<Host>:
# the schema, the test definition (TDF and categories), then the rows of each
# item, one file per item, in name order. Needs the tool tervoxa_construye_banco.
function(tervoxa_banco HOST)
  cmake_parse_arguments(A "" "ITEMS;DEFINICION;ESQUEMA" "" ${ARGN})
  string(TOLOWER ${HOST} _carpeta)
  set(_defecto_ITEMS ${CMAKE_CURRENT_SOURCE_DIR}/${_carpeta})
  set(_defecto_DEFINICION ${CMAKE_CURRENT_SOURCE_DIR}/${HOST}.sql)
  set(_defecto_ESQUEMA ${CMAKE_CURRENT_SOURCE_DIR}/esquema.sql)
  foreach(_arg ITEMS DEFINICION ESQUEMA)
    if(NOT A_${_arg})
      set(A_${_arg} ${_defecto_${_arg}})
    endif()
  endforeach()
  set(_out ${CMAKE_CURRENT_BINARY_DIR}/MSODB${HOST}.bank)
  file(GLOB _items CONFIGURE_DEPENDS ${A_ITEMS}/*.sql)
  list(SORT _items)
  add_custom_command(
    OUTPUT ${_out}
    COMMAND tervoxa_construye_banco ${_out} ${A_ESQUEMA} ${A_DEFINICION} ${_items}
    DEPENDS tervoxa_construye_banco ${A_ESQUEMA} ${A_DEFINICION} ${_items}
    COMMENT "Question bank ${HOST}"
    VERBATIM)
  add_custom_target(tervoxa_banco_${HOST} ALL DEPENDS ${_out})
endfunction()

# The marks an item file of a bank carries when the item is kept out of the
# draw: its Preg row's category is 'Fuera de sorteo', and its header comment
# gives the reason on a line of its own,
#   -- Out of the draw: <reason>
# continued on lines that begin with "--   ". A reason that begins with
# "the program carries no scenario resource for it" also keeps the item's
# scenario out of the program (built for the tests and grade-item only).
set(TERVOXA_FUERA_DE_SORTEO_SIN_ESCENARIO "the program carries no scenario resource for it")

# tervoxa_fuera_de_sorteo(<items folder> <out: item ids kept out of the draw>
#     [SIN_ESCENARIO <out: those whose scenario the program does not carry>])
# Reads the item files (itemNNN.sql) of a bank at configure time.
function(tervoxa_fuera_de_sorteo ITEMS OUT)
  cmake_parse_arguments(A "" "SIN_ESCENARIO" "" ${ARGN})
  file(GLOB _items CONFIGURE_DEPENDS ${ITEMS}/item[0-9]*.sql)
  list(SORT _items)
  # Configure again when an item file changes: its marks decide what is embedded.
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${_items})
  set(_fuera "")
  set(_sin_escenario "")
  foreach(_f IN LISTS _items)
    file(READ ${_f} _texto)
    # The category is the next-to-last value of the Preg row.
    string(FIND "${_texto}" "INSERT INTO DET" _fin_preg)
    string(SUBSTRING "${_texto}" 0 ${_fin_preg} _preg)
    if(NOT _preg MATCHES ", 'Fuera de sorteo', [^,]*\\);")
      continue()
    endif()
    get_filename_component(_stem ${_f} NAME_WE)
    string(REGEX REPLACE "^item0*" "" _id ${_stem})
    list(APPEND _fuera ${_id})
    string(REGEX MATCH "\n-- Out of the draw: ([^\n]*)" _m "\n${_texto}")
    if(NOT _m)
      message(FATAL_ERROR "${_f}: an item kept out of the draw gives its reason in a line "
                          "\"-- Out of the draw: ...\" of its header")
    endif()
    string(FIND "${CMAKE_MATCH_1}" "${TERVOXA_FUERA_DE_SORTEO_SIN_ESCENARIO}" _pos)
    if(_pos EQUAL 0)
      list(APPEND _sin_escenario ${_id})
    endif()
  endforeach()
  set(${OUT} "${_fuera}" PARENT_SCOPE)
  if(A_SIN_ESCENARIO)
    set(${A_SIN_ESCENARIO} "${_sin_escenario}" PARENT_SCOPE)
  endif()
endfunction()

# tervoxa_escenarios(<program>
#     DIR <builders folder>
#     DOCUMENTO <C++ type a builder fills>      e.g. hoja::Workbook
#     LIBS <libraries of the builders' model>
#     BANCO <items folder of the program's bank>
#     [EXTENSION <extension of the written files>] default: xlsx
#     [BIBLIOTECA <library>]        default: tervoxa_scenarios_<program>
#     [GENERADOR <executable>]      default: tervoxa_genera_escenarios_<program>
#     [ARCHIVOS <target>]           default: tervoxa_archivos_escenarios_<program>
#     [PROPIEDAD <global property>] default: TERVOXA_ESCENARIOS_<PROGRAM>
#     [NAMESPACE <C++ namespace>]   default: tervoxa::escenarios)
# The builders folder holds escenarioNNN.cpp (resource ESCENARIOS 1000 + NNN)
# and auxiliarNNN.cpp (AUXILIARES NNN), each defining
# <NAMESPACE>::EscenarioNNN / AuxiliarNNN(<DOCUMENTO>&), and the
# program's escenarios.hpp (included as "<DIR under resources/>/escenarios.hpp"),
# escenarios.cpp (lookup, Todos() excepted) and genera_escenarios.cpp (writes
# every document into a folder as <TYPE>_<id>.<ext>).
# Makes: the library BIBLIOTECA (every builder and the generated table
# Todos()), the generator GENERADOR, the target ARCHIVOS that writes the
# documents into <caller's binary dir>/archivos, and the global property
# PROPIEDAD with the program's resource entries ("TYPE:ID:file") for
# tervoxa_embed_resources: every document but the scenarios of items that the
# bank keeps out of the draw with a reason saying the program does not carry
# them (see tervoxa_fuera_de_sorteo).
function(tervoxa_escenarios PROGRAMA)
  cmake_parse_arguments(A "" "DIR;DOCUMENTO;BANCO;EXTENSION;BIBLIOTECA;GENERADOR;ARCHIVOS;PROPIEDAD;NAMESPACE" "LIBS" ${ARGN})
  foreach(_req DIR DOCUMENTO BANCO)
    if(NOT A_${_req})
      message(FATAL_ERROR "tervoxa_escenarios(${PROGRAMA}): ${_req} is required")
    endif()
  endforeach()
  string(TOUPPER ${PROGRAMA} _programa_mayus)
  set(_defecto_EXTENSION xlsx)
  set(_defecto_BIBLIOTECA tervoxa_scenarios_${PROGRAMA})
  set(_defecto_GENERADOR tervoxa_genera_escenarios_${PROGRAMA})
  set(_defecto_ARCHIVOS tervoxa_archivos_escenarios_${PROGRAMA})
  set(_defecto_PROPIEDAD TERVOXA_ESCENARIOS_${_programa_mayus})
  set(_defecto_NAMESPACE tervoxa::escenarios)
  foreach(_arg EXTENSION BIBLIOTECA GENERADOR ARCHIVOS PROPIEDAD NAMESPACE)
    if(NOT A_${_arg})
      set(A_${_arg} ${_defecto_${_arg}})
    endif()
  endforeach()
  file(RELATIVE_PATH _rel ${PROJECT_SOURCE_DIR}/resources ${A_DIR})
  file(RELATIVE_PATH _rel_proyecto ${PROJECT_SOURCE_DIR} ${A_DIR})

  tervoxa_fuera_de_sorteo(${A_BANCO} _fuera SIN_ESCENARIO _sin_escenario)
  set(_no_embebidos "")
  foreach(_id IN LISTS _sin_escenario)
    math(EXPR _recurso "1000 + ${_id}")
    list(APPEND _no_embebidos ESCENARIOS_${_recurso})
  endforeach()

  file(GLOB _constructores CONFIGURE_DEPENDS ${A_DIR}/escenario[0-9]*.cpp ${A_DIR}/auxiliar[0-9]*.cpp)
  list(SORT _constructores)
  set(_decl "")
  set(_filas "")
  set(_entradas "")
  set(_salidas "")
  foreach(_f IN LISTS _constructores)
    get_filename_component(_stem ${_f} NAME_WE)
    string(REGEX MATCH "^(escenario|auxiliar)0*([0-9]+)$" _m ${_stem})
    set(_clase ${CMAKE_MATCH_1})
    set(_num ${CMAKE_MATCH_2})
    if(_clase STREQUAL "escenario")
      math(EXPR _id "1000 + ${_num}")
      set(_tipo ESCENARIOS)
      string(REGEX REPLACE "^escenario" "Escenario" _fn ${_stem})
    else()
      set(_id ${_num})
      set(_tipo AUXILIARES)
      string(REGEX REPLACE "^auxiliar" "Auxiliar" _fn ${_stem})
    endif()
    string(APPEND _decl "void ${_fn}(${A_DOCUMENTO}&);\n")
    string(APPEND _filas "    {\"${_tipo}\", ${_id}, &${_fn}},\n")
    set(_out ${CMAKE_CURRENT_BINARY_DIR}/archivos/${_tipo}_${_id}.${A_EXTENSION})
    list(APPEND _salidas ${_out})
    if(NOT "${_tipo}_${_id}" IN_LIST _no_embebidos)
      list(APPEND _entradas "${_tipo}:${_id}:${_out}")
    endif()
  endforeach()
  set(_gen ${CMAKE_CURRENT_BINARY_DIR}/tabla_escenarios.cpp)
  file(CONFIGURE OUTPUT ${_gen} CONTENT
"// Generated from the builder files of ${_rel_proyecto}.
#include \"${_rel}/escenarios.hpp\"
namespace ${A_NAMESPACE} {
${_decl}
namespace {
const Escenario kTabla[] = {
${_filas}    {\"\", 0, nullptr}};
}
std::span<const Escenario> Todos() { return {kTabla, sizeof kTabla / sizeof kTabla[0] - 1}; }
}  // namespace ${A_NAMESPACE}
" @ONLY)

  add_library(${A_BIBLIOTECA} STATIC ${A_DIR}/escenarios.cpp ${_constructores} ${_gen})
  target_include_directories(${A_BIBLIOTECA} PUBLIC ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR}/resources)
  target_compile_options(${A_BIBLIOTECA} PRIVATE ${TERVOXA_WARNINGS})
  target_link_libraries(${A_BIBLIOTECA} PUBLIC ${A_LIBS} tervoxa_resources tervoxa_files)
  # Every builder includes the document model: parsed once, not once per builder.
  target_precompile_headers(${A_BIBLIOTECA} PRIVATE ${A_DIR}/escenarios.hpp)

  add_executable(${A_GENERADOR} ${A_DIR}/genera_escenarios.cpp)
  target_compile_options(${A_GENERADOR} PRIVATE ${TERVOXA_WARNINGS})
  target_link_libraries(${A_GENERADOR} PRIVATE ${A_BIBLIOTECA})
  add_custom_command(
    OUTPUT ${_salidas}
    COMMAND ${A_GENERADOR} ${CMAKE_CURRENT_BINARY_DIR}/archivos
    DEPENDS ${A_GENERADOR}
    COMMENT "Scenario documents of ${PROGRAMA}"
    VERBATIM)
  add_custom_target(${A_ARCHIVOS} ALL DEPENDS ${_salidas})
  set_property(GLOBAL PROPERTY ${A_PROPIEDAD} "${_entradas}")
endfunction()

# tervoxa_tabla_reactivos(<target> <items folder> <namespace>
#     CABECERA <header declaring the run type and Reactivos()>
#     [CORRIDA <run type>]   default: Corrida)
# Adds to <target> every item file of the folder, itemNNN.cpp (NNN = the
# identifier, any number of digits), each defining
# <namespace>::items::ReactivoNNN(<run type>&), and the generated table
#   std::span<const EntradaReactivo> <namespace>::Reactivos()
# that lists them by identifier (EntradaReactivo being the program's
# motor::EntradaReactivo<run type>). Nothing shared is edited to add an item.
function(tervoxa_tabla_reactivos TARGET ITEMS NAMESPACE)
  cmake_parse_arguments(A "" "CABECERA;CORRIDA" "" ${ARGN})
  if(NOT A_CABECERA)
    message(FATAL_ERROR "tervoxa_tabla_reactivos(${TARGET}): CABECERA is required")
  endif()
  if(NOT A_CORRIDA)
    set(A_CORRIDA Corrida)
  endif()
  file(GLOB_RECURSE _items CONFIGURE_DEPENDS ${ITEMS}/item[0-9]*.cpp)
  list(SORT _items)
  file(RELATIVE_PATH _rel ${PROJECT_SOURCE_DIR} ${ITEMS})
  set(_decl "")
  set(_filas "")
  foreach(_f IN LISTS _items)
    get_filename_component(_stem ${_f} NAME_WE)
    string(REGEX MATCH "^item0*([0-9]+)$" _m ${_stem})
    if(NOT _m)
      continue()
    endif()
    set(_num ${CMAKE_MATCH_1})
    string(REGEX REPLACE "^item" "Reactivo" _fn ${_stem})
    string(APPEND _decl "void ${_fn}(${A_CORRIDA}&);\n")
    string(APPEND _filas "    {${_num}, &items::${_fn}},\n")
  endforeach()
  set(_gen ${CMAKE_CURRENT_BINARY_DIR}/tabla_reactivos.cpp)
  file(CONFIGURE OUTPUT ${_gen} CONTENT
"// Generated from the item files of ${_rel}.
#include \"${A_CABECERA}\"
namespace ${NAMESPACE} {
namespace items {
${_decl}}
namespace {
const EntradaReactivo kTabla[] = {
${_filas}    {0, nullptr}};
}
std::span<const EntradaReactivo> Reactivos() { return {kTabla, sizeof kTabla / sizeof kTabla[0] - 1}; }
}  // namespace ${NAMESPACE}
" @ONLY)
  target_sources(${TARGET} PRIVATE ${_items} ${_gen})
endfunction()
