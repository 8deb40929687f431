# Generates, from the interface table, everything that must agree with it:
#   cmake -DTABLE=ivexo_1c.table -DOUT=<folder> -P generate_ivexo_1c.cmake
# Writes olvin_ids.h (the GUIDs), ivexo_1c.h (the C++ declaration in vtable order),
# ivexo_1c_overrides.inc (the declarations of an implementing class),
# ivexo_1c_forwarding.inc (the methods that run the 1C method of their name),
# ivexo_1c_functions.inc (the description rows), ivexo_1c_members.inc (one
# IVEXO_FUNCTION(KIND, NAME) per function), ivexo_1c_not_implemented.h (a base
# for test doubles) and OlvinLib.idl (UTF-8; converted for widl).
cmake_minimum_required(VERSION 3.20)

file(STRINGS "${TABLE}" lines ENCODING UTF-8)

set(cpp_types_LONG "LONG")
set(cpp_types_DOUBLE "DOUBLE")
set(cpp_types_BYTE "BYTE")
set(cpp_types_BSTR "BSTR")
set(idl_types_LONG "long")
set(idl_types_DOUBLE "double")
set(idl_types_BYTE "unsigned char")
set(idl_types_BSTR "BSTR")
set(vt_LONG "VT_I4")
set(vt_DOUBLE "VT_R8")
set(vt_BYTE "VT_UI1")
set(vt_BSTR "VT_BSTR")

set(guids "")
set(decl "")
set(overrides "")
set(forwarding "")
set(rows "")
set(params_defs "")
set(members "")
set(not_implemented "")
set(idl_functions "")
set(slot 7)
set(help_word "")

# Splits TYPE into base type and pointer flag.
macro(split_type type)
  string(REGEX MATCH "^[A-Z]+" base "${type}")
  if(type MATCHES "\\*$")
    set(pointer "true")
    set(star "*")
  else()
    set(pointer "false")
    set(star "")
  endif()
  if(NOT DEFINED vt_${base})
    message(FATAL_ERROR "unknown type ${type}")
  endif()
endmacro()

# Appends one function: ROW_NAME (C++ name), NAME, DISPID, KIND, HELP, and the
# lists cpp_params, idl_params, param_rows already filled.
macro(add_function cpp_name name dispid kind help idl_attr)
  list(JOIN cpp_params ", " cpp_joined)
  list(JOIN idl_params ", " idl_joined)
  list(LENGTH param_rows count)
  string(APPEND decl "    virtual HRESULT STDMETHODCALLTYPE ${cpp_name}(${cpp_joined}) = 0;\n")
  string(APPEND overrides "HRESULT STDMETHODCALLTYPE ${cpp_name}(${cpp_joined}) override;\n")
  if(count GREATER 0)
    list(JOIN param_rows ",\n    " rows_joined)
    string(APPEND params_defs "const Ivexo1cParam k${cpp_name}Params[] = {\n    ${rows_joined}};\n")
    set(params_ref "k${cpp_name}Params")
  else()
    set(params_ref "nullptr")
  endif()
  string(APPEND rows "    {${slot}, \"${name}\", ${dispid}, Ivexo1cKind::${kind}, \"${help}\", ${params_ref}, ${count}},\n")
  string(APPEND members "IVEXO_FUNCTION(${kind}, ${cpp_name})\n")
  # Unnamed parameters: a stub uses none of them.
  string(REGEX REPLACE " [A-Za-z_]+(,|$)" "\\1" cpp_types "${cpp_joined}")
  string(APPEND not_implemented "    HRESULT STDMETHODCALLTYPE ${cpp_name}(${cpp_types}) override { return E_NOTIMPL; }\n")
  string(APPEND idl_functions "        [${idl_attr}id(${dispid}), helpstring(\"${help}\")] HRESULT ${name}(${idl_joined});\n")
  math(EXPR slot "${slot} + 1")
endmacro()

foreach(line IN LISTS lines)
  string(STRIP "${line}" line)
  if(line STREQUAL "" OR line MATCHES "^#")
    continue()
  endif()
  separate_arguments(fields UNIX_COMMAND "${line}")
  list(GET fields 0 what)
  if(what STREQUAL "guid")
    list(GET fields 1 gname)
    list(GET fields 2 gvalue)
    string(TOUPPER "${gvalue}" gvalue)
    string(LENGTH "${gvalue}" glength)
    if(NOT glength EQUAL 36 OR NOT gvalue MATCHES "^[0-9A-F]+-[0-9A-F]+-[0-9A-F]+-[0-9A-F]+-[0-9A-F]+$")
      message(FATAL_ERROR "bad GUID ${gvalue}")
    endif()
    string(SUBSTRING "${gvalue}" 0 8 d1)
    string(SUBSTRING "${gvalue}" 9 4 d2)
    string(SUBSTRING "${gvalue}" 14 4 d3)
    string(REPLACE "-" "" tail "${gvalue}")
    string(SUBSTRING "${tail}" 16 16 tail)
    string(REGEX REPLACE "(..)" "0x\\1, " bytes "${tail}")
    string(REGEX REPLACE ", $" "" bytes "${bytes}")
    string(APPEND guids "inline constexpr GUID ${gname} = {0x${d1}, 0x${d2}, 0x${d3}, {${bytes}}};\n")
    set(guid_text_${gname} "${gvalue}")
  elseif(what STREQUAL "help")
    list(GET fields 1 help_word)
  elseif(what STREQUAL "method")
    list(GET fields 1 name)
    list(GET fields 2 dispid)
    list(GET fields 3 body)
    set(param_specs "")
    list(LENGTH fields nfields)
    if(nfields GREATER 4)
      list(SUBLIST fields 4 -1 param_specs)
    endif()
    set(cpp_params "")
    set(idl_params "")
    set(param_rows "")
    foreach(spec IN LISTS param_specs)
      string(REPLACE ":" ";" parts "${spec}")
      list(GET parts 0 dir)
      list(GET parts 1 type)
      list(GET parts 2 pname)
      split_type("${type}")
      list(APPEND cpp_params "${cpp_types_${base}}${star} ${pname}")
      set(in "false")
      set(out "false")
      if(dir STREQUAL "in")
        set(attr "[in]")
        set(in "true")
      elseif(dir STREQUAL "out")
        set(attr "[out]")
        set(out "true")
      elseif(dir STREQUAL "inout")
        set(attr "[in, out]")
        set(in "true")
        set(out "true")
      else()
        message(FATAL_ERROR "bad direction in ${spec}")
      endif()
      list(APPEND idl_params "${attr} ${idl_types_${base}}${star} ${pname}")
      list(APPEND param_rows "{${vt_${base}}, ${pointer}, ${in}, ${out}, false, \"${pname}\"}")
    endforeach()
    add_function("${name}" "${name}" "${dispid}" Method "${help_word} ${name}" "")
    if(body STREQUAL "forward")
      string(APPEND forwarding "IVEXO_FORWARD(${name})\n")
    elseif(NOT body MATCHES "^(pack|own)$")
      message(FATAL_ERROR "bad body ${body} of ${name}")
    endif()
  elseif(what STREQUAL "property")
    list(GET fields 1 type)
    list(GET fields 2 name)
    list(GET fields 3 dispid)
    list(GET fields 4 access)
    list(LENGTH fields nfields)
    if(nfields GREATER 5)
      list(GET fields 5 help)
    else()
      set(help "${help_word} ${name}")
    endif()
    split_type("${type}")
    set(cpp_params "${cpp_types_${base}}* pVal")
    set(idl_params "[out, retval] ${idl_types_${base}}* pVal")
    set(param_rows "{${vt_${base}}, true, false, true, true, \"pVal\"}")
    add_function("get_${name}" "${name}" "${dispid}" Get "${help}" "propget, ")
    if(access STREQUAL "getput")
      set(cpp_params "${cpp_types_${base}} newVal")
      set(idl_params "[in] ${idl_types_${base}} newVal")
      set(param_rows "{${vt_${base}}, false, true, false, false, \"newVal\"}")
      add_function("put_${name}" "${name}" "${dispid}" Put "${help}" "propput, ")
    elseif(NOT access STREQUAL "get")
      message(FATAL_ERROR "bad access ${access} of ${name}")
    endif()
  else()
    message(FATAL_ERROR "unknown row: ${line}")
  endif()
endforeach()

set(generated "// Generated from ivexo_1c.table; do not edit.\n")

file(WRITE "${OUT}/olvin_ids.h.new" "${generated}#pragma once

#include \"ole/oleauto.h\"

// The fixed identities of the library.
${guids}")
file(WRITE "${OUT}/ivexo_1c.h.new" "${generated}#pragma once

#include \"olvin_ids.h\"
// The dual interface of the component, slots 7 onwards in table order.
struct Ivexo_1c : IDispatch {
${decl}
protected:
    ~Ivexo_1c() = default;
};
")
file(WRITE "${OUT}/ivexo_1c_overrides.inc.new" "${generated}${overrides}")
file(WRITE "${OUT}/ivexo_1c_forwarding.inc.new" "${generated}${forwarding}")
file(WRITE "${OUT}/ivexo_1c_functions.inc.new" "${generated}${params_defs}
const Ivexo1cFunction kIvexo1cFunctions[] = {
${rows}};
")
file(WRITE "${OUT}/ivexo_1c_members.inc.new" "${generated}${members}")
file(WRITE "${OUT}/ivexo_1c_not_implemented.h.new" "${generated}#pragma once

#include \"ivexo_1c.h\"

// Every function of the interface answers E_NOTIMPL; a base for test doubles
// that implement only what they are asked for. IUnknown and IDispatch stay open.
struct Ivexo1cNotImplemented : Ivexo_1c {
${not_implemented}};
")
file(WRITE "${OUT}/OlvinLib.idl.new" "// Generated from ivexo_1c.table; do not edit.
import \"ole_base.idl\";

[uuid(${guid_text_LIBID_OlvinLib}), version(1.0), lcid(0x0409), helpstring(\"Olvin 1.0 Type Library\")]
library OlvinLib
{
    importlib(\"stdole2.tlb\");

    [object, uuid(${guid_text_IID_Ivexo_1c}), dual, nonextensible, oleautomation,
     helpstring(\"Ivexo_1c Interface\"), pointer_default(unique)]
    interface Ivexo_1c : IDispatch
    {
${idl_functions}    };

    [uuid(${guid_text_CLSID_vexo_1c}), helpstring(\"vexo_1c Class\")]
    coclass vexo_1c
    {
        [default] interface Ivexo_1c;
    };

    [uuid(${guid_text_CLSID_PPageVexo}), helpstring(\"PPageVexo Class\")]
    coclass PPageVexo
    {
        interface IUnknown;
    };
};
")
# Only files whose text changed are replaced, so their users rebuild only then.
foreach(f olvin_ids.h ivexo_1c.h ivexo_1c_overrides.inc ivexo_1c_forwarding.inc ivexo_1c_functions.inc ivexo_1c_members.inc
          ivexo_1c_not_implemented.h OlvinLib.idl)
  file(COPY_FILE "${OUT}/${f}.new" "${OUT}/${f}" ONLY_IF_DIFFERENT)
  file(REMOVE "${OUT}/${f}.new")
endforeach()
