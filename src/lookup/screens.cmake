# The screens' own rules that need no Qt: the saved list, My GSTIN's state and the QR picture.
target_sources(velmora_core PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/OwnGstin.cpp
    ${CMAKE_CURRENT_LIST_DIR}/QrImage.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SavedLookups.cpp
)
