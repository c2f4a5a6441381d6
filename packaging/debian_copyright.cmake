# SPDX-FileCopyrightText: 2026 The Brimvale developers
# SPDX-License-Identifier: MIT

# Writes the package's machine-readable copyright file (OUTPUT) from the
# project's own licensing: every file is under the MIT licence unless a stanza
# of .reuse/dep5 (in SOURCE) says otherwise, and each licence's text follows
# from LICENSES/. Run as cmake -DSOURCE=... -DOUTPUT=... -P debian_copyright.cmake.
file(READ ${SOURCE}/.reuse/dep5 dep5)
string(FIND "${dep5}" "\n\n" header_end)
string(SUBSTRING "${dep5}" 0 ${header_end} header)
string(SUBSTRING "${dep5}" ${header_end} -1 stanzas)
string(STRIP "${stanzas}" stanzas)
# The header's comment speaks of the files that cannot hold a licence line;
# here every file is described.
string(REGEX REPLACE "\nComment:[^\n]*(\n [^\n]*)*" "" header "${header}")

# A licence's text as a copyright file holds it, from its line that matches
# `first` on: every line indented by one space, an empty line written as " .".
function(licence_paragraph name file first out)
  file(STRINGS ${file} lines)
  set(text "License: ${name}\n")
  set(started OFF)
  foreach(line IN LISTS lines)
    if(NOT started AND line MATCHES "${first}")
      set(started ON)
    endif()
    if(NOT started)
      continue()
    elseif(line STREQUAL "")
      string(APPEND text " .\n")
    else()
      string(APPEND text " ${line}\n")
    endif()
  endforeach()
  set(${out} "${text}" PARENT_SCOPE)
endfunction()
# The MIT text's opening lines are a template for a copyright line, which the
# Files stanzas give.
licence_paragraph(MIT ${SOURCE}/LICENSES/MIT.txt "^Permission" mit)
licence_paragraph(CC-BY-4.0 ${SOURCE}/LICENSES/CC-BY-4.0.txt "." cc_by)

file(WRITE ${OUTPUT} "${header}\n\n"
  "Files: *\nCopyright: 2026 The Brimvale developers\nLicense: MIT\n\n"
  "${stanzas}\n\n"
  "${mit}\n${cc_by}\n"
  "License: CC0-1.0\n"
  " On Debian systems, the complete text of the CC0 1.0 Universal licence can\n"
  " be found in \"/usr/share/common-licenses/CC0-1.0\".\n")
