# Every outside library the project uses, found once.
find_package(PkgConfig REQUIRED)
pkg_check_modules(ICU REQUIRED IMPORTED_TARGET icu-uc icu-i18n)

# ICU for the layers: `orvel_icu`. A program whose memory counts (the host, the benchmarks) calls
# orvel_link_static_icu() to get ICU's static archives instead of its shared libraries, which are
# bound at start (BIND_NOW): the loader walks all their relocations and symbol tables, whose pages
# then stay resident before any work. Linked in, only the pages a program touches are read. All
# three archives, the data too: the static code refers to the data's symbol directly, and against
# the shared data that symbol would be copied whole into the program. The tests keep the shared
# libraries: quicker links and a smaller build folder, and the same ICU.
option(ORVEL_STATIC_ICU "Link ICU's static archives into the host program and the benchmarks" ON)
set(ORVEL_ICU_ARCHIVES "")
if(ORVEL_STATIC_ICU)
  # pkg-config --static gives the libraries in link order (i18n, uc, data) with what they need.
  foreach(library IN LISTS ICU_STATIC_LIBRARIES)
    if(library MATCHES "^icu")
      find_library(ORVEL_ICU_ARCHIVE_${library} NAMES lib${library}.a
                   PATHS ${ICU_STATIC_LIBRARY_DIRS} NO_DEFAULT_PATH)
      if(NOT ORVEL_ICU_ARCHIVE_${library})
        message(WARNING "ICU's static archive lib${library}.a is not in "
                "'${ICU_STATIC_LIBRARY_DIRS}' (Debian's libicu-dev ships it); every program "
                "links the shared ICU libraries instead")
        set(ORVEL_ICU_ARCHIVES "")
        break()
      endif()
      list(APPEND ORVEL_ICU_ARCHIVES ${ORVEL_ICU_ARCHIVE_${library}})
    else()
      list(APPEND ORVEL_ICU_ARCHIVES ${library})
    endif()
  endforeach()
  if(ORVEL_ICU_ARCHIVES)
    list(APPEND ORVEL_ICU_ARCHIVES ${CMAKE_DL_LIBS})
  endif()
endif()

# The archives or the shared libraries, as the program being linked asks (ORVEL_STATIC_ICU set on
# the program by orvel_link_static_icu); the headers are the same either way.
add_library(orvel_icu INTERFACE)
target_include_directories(orvel_icu
  INTERFACE $<TARGET_PROPERTY:PkgConfig::ICU,INTERFACE_INCLUDE_DIRECTORIES>)
target_compile_options(orvel_icu INTERFACE $<TARGET_PROPERTY:PkgConfig::ICU,INTERFACE_COMPILE_OPTIONS>)
if(ORVEL_ICU_ARCHIVES)
  set(static_icu "$<BOOL:$<TARGET_PROPERTY:ORVEL_STATIC_ICU>>")
  target_link_libraries(orvel_icu INTERFACE
    "$<IF:${static_icu},${ORVEL_ICU_ARCHIVES},PkgConfig::ICU>")
else()
  target_link_libraries(orvel_icu INTERFACE PkgConfig::ICU)
endif()

# Linked in, ICU's code brings thousands of absolute addresses (vtables, tables of pointers), each
# a relocation the loader applies at start; packed (DT_RELR), the program's relocation table takes
# a small part of the resident pages it takes unpacked.
include(CheckLinkerFlag)
check_linker_flag(CXX "-Wl,-z,pack-relative-relocs" ORVEL_LINKER_PACKS_RELOCATIONS)

function(orvel_link_static_icu)
  foreach(target IN LISTS ARGN)
    set_target_properties(${target} PROPERTIES ORVEL_STATIC_ICU ON)
    if(ORVEL_ICU_ARCHIVES AND ORVEL_LINKER_PACKS_RELOCATIONS)
      target_link_options(${target} PRIVATE -Wl,-z,pack-relative-relocs)
    endif()
  endforeach()
endfunction()
pkg_check_modules(UUID REQUIRED IMPORTED_TARGET uuid)
pkg_check_modules(CAIRO REQUIRED IMPORTED_TARGET cairo cairo-png cairo-svg)
pkg_check_modules(PANGO REQUIRED IMPORTED_TARGET pango pangocairo pangoft2 fontconfig harfbuzz)
pkg_check_modules(PNG REQUIRED IMPORTED_TARGET libpng zlib)
pkg_check_modules(RSVG REQUIRED IMPORTED_TARGET librsvg-2.0)
pkg_check_modules(SIMDJSON REQUIRED IMPORTED_TARGET simdjson)
find_package(nlohmann_json 3.10 REQUIRED)
find_package(fmt REQUIRED)
find_package(CLI11 QUIET)
find_package(GTest REQUIRED)
