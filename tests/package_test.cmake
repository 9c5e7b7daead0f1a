# Builds the Debian package into a scratch folder and checks that it holds the program, the
# command-line report, the desktop file, the icon and the job files' type.
#   cmake -DBUILD=<build folder> -DOUT=<scratch folder> -P package_test.cmake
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
if(NOT listed EQUAL 0)
  message(FATAL_ERROR "dpkg-deb could not list ${debs}")
endif()
foreach(entry ./usr/bin/corvane-loads ./usr/bin/corvane-report
        ./usr/share/applications/corvane-loads.desktop
        ./usr/share/icons/hicolor/scalable/apps/corvane-loads.svg
        ./usr/share/mime/packages/corvane-loads.xml)
  string(FIND "${contents}" "${entry}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "${entry} is not in the package:\n${contents}")
  endif()
endforeach()
foreach(library libqt6widgets6 libqt6printsupport6 libqt6svg6)
  string(FIND "${depends}" "${library}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the package does not depend on ${library}: ${depends}")
  endif()
endforeach()
file(REMOVE_RECURSE ${OUT})
