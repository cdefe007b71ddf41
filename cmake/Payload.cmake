# The payload: the RAR 4.x archive that setup carries as a byte constant and
# installs. Either a file given to the build, or the product of
# resources/product packed here with our archive writer.
set(QUILLMERE_PAYLOAD "" CACHE FILEPATH
  "RAR 4.x archive that setup installs (vextorin.exe and Uninstall.exe at its top level); empty packs the product built here")

if(QUILLMERE_PAYLOAD)
  get_filename_component(payloadArchive "${QUILLMERE_PAYLOAD}" ABSOLUTE BASE_DIR "${CMAKE_BINARY_DIR}")
  if(NOT EXISTS "${payloadArchive}" OR IS_DIRECTORY "${payloadArchive}")
    message(FATAL_ERROR "QUILLMERE_PAYLOAD names no file: ${payloadArchive}")
  endif()
else()
  if(NOT RARPACK)
    message(FATAL_ERROR "The archive writer (RARPACK) is not known, so the product cannot be packed; "
                        "give a payload with -DQUILLMERE_PAYLOAD=/path/to/product.rar")
  endif()
  set(payloadArchive ${CMAKE_BINARY_DIR}/payload/product.rar)
  set(productStage ${CMAKE_BINARY_DIR}/payload/product)

  # The stage is made afresh each time, so a file dropped from the product does
  # not linger in the archive.
  set(stageCommands
    COMMAND ${CMAKE_COMMAND} -E rm -rf ${productStage} ${payloadArchive}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${productStage}
    COMMAND ${CMAKE_COMMAND} -E copy $<TARGET_FILE:vextorin> $<TARGET_FILE:Uninstall> ${productStage})
  set(resourceFiles "")
  foreach(resource IN LISTS QUILLMERE_PRODUCT_RESOURCES)
    get_filename_component(resourceFolder "${productStage}/${resource}" DIRECTORY)
    list(APPEND stageCommands
      COMMAND ${CMAKE_COMMAND} -E make_directory ${resourceFolder}
      COMMAND ${CMAKE_COMMAND} -E copy ${QUILLMERE_PRODUCT_SOURCE_DIR}/${resource} ${productStage}/${resource})
    list(APPEND resourceFiles ${QUILLMERE_PRODUCT_SOURCE_DIR}/${resource})
  endforeach()

  add_custom_command(OUTPUT ${payloadArchive}
    ${stageCommands}
    # The uninstaller goes first: whatever an unpacking that fails part-way
    # leaves in the folder, the means to remove it is there too.
    COMMAND ${RARPACK} --first Uninstall.exe ${payloadArchive} ${productStage}
    DEPENDS vextorin Uninstall host_tools ${resourceFiles}
    COMMENT "Packing the product into the payload archive"
    VERBATIM)
endif()

# The largest payload setup.exe can carry. A 32-bit process maps its whole
# image in one piece at launch, from its base 0x00400000 up; under Wine the
# loader itself sits at 0x7D000000, so no image spans more than 0x7CC00000
# bytes (1996 MiB); large-address-aware as setup.exe is, Wine then puts the
# system's libraries and the heap above 2 GiB. 8 MiB of that span stay for
# the rest of the program. Found by starting and installing
# setup.exe with ever larger payloads.
set(QUILLMERE_PAYLOAD_LIMIT 2084569088)

# The size is checked before the archive is assembled, so that a payload too
# large stops the build with the limit named, not in the linker or at launch.
set(payloadChecked ${CMAKE_BINARY_DIR}/payload/size-checked.stamp)
add_custom_command(OUTPUT ${payloadChecked}
  COMMAND ${CMAKE_COMMAND} -DARCHIVE=${payloadArchive} -DLIMIT=${QUILLMERE_PAYLOAD_LIMIT}
          -DSTAMP=${payloadChecked} -P ${PROJECT_SOURCE_DIR}/cmake/CheckPayloadSize.cmake
  DEPENDS ${payloadArchive} ${PROJECT_SOURCE_DIR}/cmake/CheckPayloadSize.cmake
  COMMENT "Checking the payload's size against what setup.exe can carry"
  VERBATIM)

# The archive goes into setup.exe whole, byte for byte, as read-only data.
enable_language(ASM)
set(payloadSource ${CMAKE_BINARY_DIR}/payload/Payload.S)
configure_file(${PROJECT_SOURCE_DIR}/setup/Payload.S.in ${payloadSource} @ONLY)
set_source_files_properties(${payloadSource} PROPERTIES OBJECT_DEPENDS "${payloadArchive};${payloadChecked}")
add_library(payload STATIC ${payloadSource} ${payloadArchive} ${payloadChecked})
target_link_libraries(setup_core PUBLIC payload)

# What the tests compare the embedded bytes with.
set(QUILLMERE_PAYLOAD_ARCHIVE ${payloadArchive})
