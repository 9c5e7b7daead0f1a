# Builds the Debian package into a scratch folder and checks that it holds the program, the
# command-line report, their manual pages, the desktop file, the icon, the job files' type, the
# copyright with the notices that the maps' and the site table's sources ask for, and the
# changelog.
#   cmake -DBUILD=<build folder> -DOUT=<scratch folder> -P package_test.cmake
cmake_minimum_required(VERSION 3.25)

file(REMOVE_RECURSE ${OUT})
execute_process(COMMAND cpack -G DEB -B ${OUT} WORKING_DIRECTORY ${BUILD}
                RESULT_VARIABLE built OUTPUT_VARIABLE log ERROR_VARIABLE log)
if(NOT built EQUAL 0)
  message(FATAL_ERROR "cpack failed:\n${log}")
endif()
file(GLOB debs ${OUT}/*.deb)
list(LENGTH debs count)
if(NOT count EQUAL 1)
  message(FATAL_ERROR "expected one package in ${OUT}, found ${count}")
endif()
execute_process(COMMAND dpkg-deb -c ${debs} OUTPUT_VARIABLE contents RESULT_VARIABLE listed)
execute_process(COMMAND dpkg-deb -f ${debs} Depends OUTPUT_VARIABLE depends)
execute_process(COMMAND dpkg-deb -f ${debs} Version OUTPUT_VARIABLE version
                OUTPUT_STRIP_TRAILING_WHITESPACE)
if(NOT listed EQUAL 0)
  message(FATAL_ERROR "dpkg-deb could not list ${debs}")
endif()
set(doc ./usr/share/doc/corvane-loads)
set(man ./usr/share/man/man1)
foreach(entry ./usr/bin/corvane-loads ./usr/bin/corvane-report
        ./usr/share/applications/corvane-loads.desktop
        ./usr/share/icons/hicolor/scalable/apps/corvane-loads.svg
        ./usr/share/mime/packages/corvane-loads.xml ${doc}/copyright ${doc}/changelog.gz
        ${man}/corvane-loads.1.gz ${man}/corvane-report.1.gz
        ./usr/share/lintian/overrides/corvane-loads)
  string(FIND "${contents}" "${entry}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "${entry} is not in the package:\n${contents}")
  endif()
endforeach()
# Everything belongs to root; the documents are readable by all and executable by none.
string(REGEX MATCHALL "[^\n]+" entries "${contents}")
foreach(line ${entries})
  if(NOT line MATCHES " root/root ")
    message(FATAL_ERROR "not owned by root: ${line}")
  endif()
  if(line MATCHES " \\./usr/share/(doc|man|lintian)/.*[^/]$" AND NOT line MATCHES "^-rw-r--r-- ")
    message(FATAL_ERROR "a document with other permissions than 0644: ${line}")
  endif()
endforeach()
# The C++ runtime as well as the Qt libraries: the programs load nothing else.
foreach(library libc6 libstdc\\+\\+6 libqt6widgets6 libqt6printsupport6 libqt6svg6)
  if(NOT depends MATCHES "(^|, )${library}( |,|$)")
    message(FATAL_ERROR "the package does not depend on ${library}: ${depends}")
  endif()
endforeach()

execute_process(COMMAND dpkg-deb -x ${debs} ${OUT}/root RESULT_VARIABLE unpacked)
if(NOT unpacked EQUAL 0)
  message(FATAL_ERROR "dpkg-deb could not unpack ${debs}")
endif()
set(root ${OUT}/root)

# gzip -9n: the header holds no file name and no time (the same text gives the same bytes) and
# says "maximum compression".
function(gunzip path result)
  file(READ ${path} header LIMIT 9 HEX)
  if(NOT header STREQUAL "1f8b08000000000002")
    message(FATAL_ERROR "${path} is not gzipped with -9n: its header is ${header}")
  endif()
  execute_process(COMMAND gzip -dc ${path} OUTPUT_VARIABLE text RESULT_VARIABLE unzipped)
  if(NOT unzipped EQUAL 0)
    message(FATAL_ERROR "${path} does not unzip")
  endif()
  set(${result} "${text}" PARENT_SCOPE)
endfunction()

# The changelog's latest entry is this version of the package.
gunzip(${root}/${doc}/changelog.gz changelog)
string(REGEX MATCH "^[^\n]*" latest "${changelog}")
if(NOT latest MATCHES "^corvane-loads \\(([^)]+)\\) [a-z]+; urgency=[a-z]+$")
  message(FATAL_ERROR "the changelog does not begin with an entry: ${latest}")
endif()
if(NOT CMAKE_MATCH_1 STREQUAL version)
  message(FATAL_ERROR "the changelog's latest entry is for ${CMAKE_MATCH_1}, not ${version}")
endif()
if(NOT changelog MATCHES "\n -- [^<\n]+ <[^>\n]+>  [A-Z][a-z][a-z], [0-9]+ [A-Z][a-z][a-z] [0-9]+ ")
  message(FATAL_ERROR "the changelog's entry has no signature line:\n${changelog}")
endif()

# The copyright: in the machine-readable format, with the ZIP code package's BSD notice, which
# its licence asks for in every binary copy, and the maps' sources.
file(READ ${root}/${doc}/copyright copyright)
if(NOT copyright MATCHES
   "^Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/\n")
  message(FATAL_ERROR "the copyright is not in the machine-readable format:\n${copyright}")
endif()
foreach(
  notice
  "Copyright (c) 2007, Dav Glass <davglass@gmail.com>."
  "Redistributions in binary form must reproduce the above"
  "The name of Dav Glass may not be used to endorse or promote products"
  "THIS SOFTWARE IS PROVIDED BY THE COPYRIGHT HOLDERS AND CONTRIBUTORS \"AS IS\""
  "zipcodes, version 8.0.0"
  "US Census Bureau"
  "us-atlas")
  string(FIND "${copyright}" "${notice}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the copyright does not say \"${notice}\"")
  endif()
endforeach()
# Each licence that a Files paragraph names has a paragraph of its own with its text.
string(REPLACE ";" "," paragraphs "${copyright}")
string(REPLACE "\n\n" ";" paragraphs "${paragraphs}")
set(named)
set(given)
foreach(paragraph ${paragraphs})
  if(NOT paragraph MATCHES "(^|\n)License: ([^\n]+)")
    continue()
  endif()
  set(license ${CMAKE_MATCH_2})
  if(paragraph MATCHES "^Files: ")
    string(REGEX REPLACE " (and|or) " ";" parts "${license}")
    list(APPEND named ${parts})
  elseif(paragraph MATCHES "^License: [^\n]+\n [^\n]")
    list(APPEND given "${license}")
  endif()
endforeach()
if(NOT named)
  message(FATAL_ERROR "the copyright has no Files paragraph with a licence")
endif()
foreach(license ${named})
  if(NOT license IN_LIST given)
    message(FATAL_ERROR "the copyright names the licence ${license} but does not give its text")
  endif()
endforeach()

# The manual pages: each names its program and this version, and corvane-report's page
# describes every option its usage lists, each under a heading of its own.
foreach(program corvane-loads corvane-report)
  gunzip(${root}/${man}/${program}.1.gz page)
  string(TOUPPER ${program} title)
  if(NOT page MATCHES "(^|\n)\\.TH ${title} 1 [^\n]* \"Corvane Design Loads ${version}\"")
    message(FATAL_ERROR "the manual page of ${program} is not headed for version ${version}")
  endif()
  if(NOT page MATCHES "\n\\.SH NAME\n${program} \\\\- ")
    message(FATAL_ERROR "the manual page of ${program} does not name it")
  endif()
endforeach()
gunzip(${root}/${man}/corvane-report.1.gz page)
execute_process(COMMAND ${BUILD}/corvane-report --help OUTPUT_VARIABLE usage
                RESULT_VARIABLE helped)
string(REGEX MATCHALL "--[a-z]+" options "${usage}")
if(NOT helped EQUAL 0 OR NOT options)
  message(FATAL_ERROR "corvane-report --help gave no options (exit ${helped}):\n${usage}")
endif()
list(APPEND options --help)
list(REMOVE_DUPLICATES options)
foreach(option ${options})
  string(REPLACE "-" "\\\\-" escaped "${option}")
  if(NOT page MATCHES "\n\\.TP\n\\.B[IR]? [^\n]*${escaped}( |\n|\")")
    message(FATAL_ERROR "the manual page of corvane-report does not describe ${option}")
  endif()
endforeach()

# One address for support: the package's maintainer, the copyright, the changelog's signature and
# the About box.
execute_process(COMMAND dpkg-deb -f ${debs} Maintainer OUTPUT_VARIABLE maintainer
                OUTPUT_STRIP_TRAILING_WHITESPACE)
string(REGEX MATCH "\nUpstream-Contact: [^\n]*" upstream "${copyright}")
string(REGEX MATCH "\n -- [^\n]*" signature "${changelog}")
file(STRINGS ${root}/usr/bin/corvane-loads about REGEX "^[a-z.-]+@[a-z-]+\\.[a-z.]+$")
foreach(place maintainer upstream signature about)
  string(REGEX MATCHALL "[^ <:]+@[^ >\n]+" addresses "${${place}}")
  list(REMOVE_DUPLICATES addresses)
  if(NOT addresses STREQUAL CONTACT)
    message(FATAL_ERROR "the ${place} gives ${addresses} for support, not ${CONTACT}")
  endif()
endforeach()

# The desktop entry is listed once in a menu: it names one main category.
file(READ ${root}/usr/share/applications/corvane-loads.desktop entry)
string(REGEX MATCH "\nCategories=([^\n]*)" categories "${entry}")
string(REPLACE ";" " " categories "${CMAKE_MATCH_1}")
separate_arguments(categories)
set(main "")
foreach(category ${categories})
  if(category MATCHES
     "^(AudioVideo|Audio|Video|Development|Education|Game|Graphics|Network|Office|Science|Settings|System|Utility)$")
    list(APPEND main ${category})
  endif()
endforeach()
list(LENGTH main count)
if(NOT count EQUAL 1)
  message(FATAL_ERROR "the desktop entry names ${count} main categories: ${main}")
endif()
file(REMOVE_RECURSE ${OUT})
