# The layer fence, seen from one layer's tests: with the include folders that the layer's test
# program compiles with, a header of that layer and of each layer below it is found, and a
# header of each layer above it is not.
#
# cmake -DCOMPILER=c++ -DINCLUDES=a|b -DSEEN=h|h -DUNSEEN=h|h -DWORK=folder -P this file
string(REPLACE "|" ";" includes "${INCLUDES}")
string(REPLACE "|" ";" seen "${SEEN}")
string(REPLACE "|" ";" unseen "${UNSEEN}")
set(flags "")
foreach(folder IN LISTS includes)
    list(APPEND flags "-I${folder}")
endforeach()
file(MAKE_DIRECTORY "${WORK}")

# Preprocesses a file that includes header; sets found, and what the compiler said.
function(preprocess header)
    file(WRITE "${WORK}/probe.cpp" "#include \"${header}\"\n")
    execute_process(COMMAND "${COMPILER}" -std=c++20 -E ${flags} "${WORK}/probe.cpp"
                    OUTPUT_QUIET ERROR_VARIABLE said RESULT_VARIABLE status)
    if(status EQUAL 0)
        set(found TRUE PARENT_SCOPE)
    else()
        set(found FALSE PARENT_SCOPE)
    endif()
    set(said "${said}" PARENT_SCOPE)
endfunction()

set(failed FALSE)
foreach(header IN LISTS seen)
    preprocess(${header})
    if(NOT found)
        message("${header} should be seen, but:\n${said}")
        set(failed TRUE)
    endif()
endforeach()
foreach(header IN LISTS unseen)
    preprocess(${header})
    if(found)
        message("${header}, of a higher layer, is seen")
        set(failed TRUE)
    # GCC says "header: No such file", clang "'header' file not found".
    elseif(NOT said MATCHES "${header}: No such file" AND NOT said MATCHES "'${header}' file not found")
        message("${header} fails otherwise than by not being found:\n${said}")
        set(failed TRUE)
    endif()
endforeach()
if(failed)
    message(FATAL_ERROR "the layer fence leaks")
endif()
list(LENGTH seen seenCount)
list(LENGTH unseen unseenCount)
message("fence holds: ${seenCount} layers seen, ${unseenCount} above not seen")
