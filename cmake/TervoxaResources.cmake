# tervoxa_embed_resources(TARGET
#     ENTRIES "TYPE:ID:/abs/path" ...
#     [DEPENDS generator-targets ...])
# Embeds files into TARGET as typed resources (ESCENARIOS, AUXILIARES, CUSTOM
# and a numeric id). The bytes are pulled in by the assembler (.incbin), so a
# large file costs nothing at compile time; the table registers itself at start
# with platform/resources, which reads them back by type and id.
function(tervoxa_embed_resources TARGET)
  cmake_parse_arguments(A "" "" "ENTRIES;DEPENDS" ${ARGN})
  # A target may be given several lists (banks, pictures, documents ...):
  # each call makes its own table with its own symbols.
  get_property(_calls TARGET ${TARGET} PROPERTY TERVOXA_RESOURCE_CALLS)
  if(NOT _calls)
    set(_calls 0)
  endif()
  math(EXPR _next "${_calls} + 1")
  set_property(TARGET ${TARGET} PROPERTY TERVOXA_RESOURCE_CALLS ${_next})
  set(_out ${CMAKE_CURRENT_BINARY_DIR}/${TARGET}_resources_${_calls}.cpp)
  set(_asm "")
  set(_decl "")
  set(_rows "")
  set(_files "")
  set(_i 0)
  string(MAKE_C_IDENTIFIER "${TARGET}_${_calls}" _prefix)
  foreach(_e IN LISTS A_ENTRIES)
    string(REPLACE ":" ";" _parts "${_e}")
    list(GET _parts 0 _type)
    list(GET _parts 1 _id)
    list(SUBLIST _parts 2 -1 _pathparts)
    string(JOIN ":" _path ${_pathparts})
    set(_sym "tvxres_${_prefix}_${_i}")
    string(APPEND _asm "    \".section .rodata\\n.balign 16\\n.global ${_sym}\\n${_sym}:\\n.incbin \\\"${_path}\\\"\\n.global ${_sym}_end\\n${_sym}_end:\\n.byte 0\\n.previous\\n\"\n")
    string(APPEND _decl "extern \"C\" const unsigned char ${_sym}[];\nextern \"C\" const unsigned char ${_sym}_end[];\n")
    string(APPEND _rows "    {\"${_type}\", ${_id}, ${_sym}, static_cast<std::size_t>(${_sym}_end - ${_sym})},\n")
    list(APPEND _files ${_path})
    math(EXPR _i "${_i} + 1")
  endforeach()
  file(CONFIGURE OUTPUT ${_out}.in CONTENT
"// Generated: resources embedded into ${TARGET}.
#include \"platform/resources/resources.hpp\"
#include <cstddef>
asm(
${_asm});
${_decl}
namespace {
const tervoxa::recursos::Recurso tabla[] = {
${_rows}};
const bool registrado = (tervoxa::recursos::Registra(tabla, sizeof tabla / sizeof tabla[0]), true);
}
" @ONLY)
  # Copy only when the text changes, so an unchanged list does not rebuild.
  file(GENERATE OUTPUT ${_out} INPUT ${_out}.in)
  target_sources(${TARGET} PRIVATE ${_out})
  set_source_files_properties(${_out} PROPERTIES OBJECT_DEPENDS "${_files}" GENERATED TRUE)
  target_link_libraries(${TARGET} PRIVATE tervoxa_resources)
  if(A_DEPENDS)
    add_dependencies(${TARGET} ${A_DEPENDS})
  endif()
endfunction()
