# Stops the build when the payload is larger than setup.exe can carry, before
# it is assembled into the program. Run as a script:
#
#   cmake -DARCHIVE=product.rar -DLIMIT=bytes [-DSTAMP=file] -P CheckPayloadSize.cmake
#
# setup.exe is a 32-bit image whose sections are all mapped at launch, in one
# piece, into the process's address space; cmake/Payload.cmake gives the limit
# that leaves for the payload.
if(NOT DEFINED ARCHIVE OR NOT DEFINED LIMIT)
  message(FATAL_ERROR "CheckPayloadSize.cmake needs ARCHIVE and LIMIT")
endif()
if(NOT EXISTS "${ARCHIVE}" OR IS_DIRECTORY "${ARCHIVE}")
  message(FATAL_ERROR "The payload ${ARCHIVE} is not a file")
endif()

file(SIZE "${ARCHIVE}" size)
math(EXPR limitMiB "${LIMIT} / 1048576")
if(size GREATER LIMIT)
  math(EXPR sizeMiB "${size} / 1048576")
  message(FATAL_ERROR
    "The payload ${ARCHIVE} holds ${size} bytes (${sizeMiB} MiB), more than setup.exe can carry: "
    "at most ${LIMIT} bytes (${limitMiB} MiB), because a 32-bit program maps its whole image "
    "in one piece into its address space when it starts.")
endif()
if(DEFINED STAMP)
  file(TOUCH "${STAMP}")
endif()
