# Derives the bundle's fonts configuration from resources/fonts/fonts.conf, at configure time.
#
# The source file names the system's font folders and admits some of their faces with
# <selectfont> globs; fontconfig reads a folder's whole cache and matches every face of it against
# the globs at each start (the Noto folder holds some 270 faces, of which some 80 are admitted).
# The bundle gets, for each folder in its order, a folder of links to the faces admitted alone,
# and a copy of the configuration that names those folders (relative to itself) in place of the
# system's and holds no <selectfont>: the same faces in the same order, read from small caches.
# The source file stays the one home of the choice; the tests load it as it stands.
#
# In: ORVEL_FONTS_CONF (the source file), ORVEL_BUNDLE_OUTPUT_DIR. Out: the bundle's fonts.conf
# and its fonts/<folder>/ links.

file(READ "${ORVEL_FONTS_CONF}" conf)

# The globs that admit faces, and the folders whose faces only they admit: a folder's rejecting
# glob is the folder followed by "/*"; every other glob admits.
set(accepted "")
set(rejected_folders "")
string(REGEX MATCHALL "<selectfont>.*</selectfont>" selects "${conf}")
string(REGEX MATCHALL "<glob>[^<]*</glob>" all_globs "${selects}")
foreach(glob IN LISTS all_globs)
  string(REGEX REPLACE "<glob>([^<]*)</glob>" "\\1" pattern "${glob}")
  if(pattern MATCHES "^(.*)/\\*$")
    list(APPEND rejected_folders "${CMAKE_MATCH_1}")
  else()
    list(APPEND accepted "${pattern}")
  endif()
endforeach()

string(REGEX MATCHALL "<dir>[^<]*</dir>" dirs "${conf}")
set(bundle_fonts "${ORVEL_BUNDLE_OUTPUT_DIR}/fonts")
file(REMOVE_RECURSE "${bundle_fonts}")
set(bundle_dirs "")
foreach(dir IN LISTS dirs)
  string(REGEX REPLACE "<dir>([^<]*)</dir>" "\\1" folder "${dir}")
  get_filename_component(name "${folder}" NAME)
  set(faces "")
  if(folder IN_LIST rejected_folders)
    foreach(pattern IN LISTS accepted)
      get_filename_component(pattern_folder "${pattern}" DIRECTORY)
      if(pattern_folder STREQUAL folder)
        file(GLOB matched LIST_DIRECTORIES false "${pattern}")
        list(APPEND faces ${matched})
      endif()
    endforeach()
  else()
    file(GLOB faces LIST_DIRECTORIES false "${folder}/*.ttf" "${folder}/*.otf" "${folder}/*.ttc")
  endif()
  file(MAKE_DIRECTORY "${bundle_fonts}/${name}")
  # The links are made again when a face, or the folder's list of faces, changes: their folder's
  # cache is only read again when the folder of links itself changes.
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${folder}" ${faces})
  foreach(face IN LISTS faces)
    get_filename_component(face_name "${face}" NAME)
    file(CREATE_LINK "${face}" "${bundle_fonts}/${name}/${face_name}" SYMBOLIC)
  endforeach()
  string(APPEND bundle_dirs "  <dir prefix=\"relative\">fonts/${name}</dir>\n")
endforeach()

# The copy: the bundle's folders where the system's were, and no <selectfont>.
string(REGEX REPLACE "(  <dir>[^<]*</dir>\n)+" "${bundle_dirs}" bundled "${conf}")
string(REGEX REPLACE "\n  <!--[^>]*-->\n  <selectfont>" "\n  <selectfont>" bundled "${bundled}")
string(REGEX REPLACE "  <selectfont>.*</selectfont>\n" "" bundled "${bundled}")
file(WRITE "${ORVEL_BUNDLE_OUTPUT_DIR}/fonts.conf" "${bundled}")
