CMakeFiles/krantel_lib.dir/screens/greetings.cpp.o: \
 /work/main/screens/greetings.cpp /usr/include/stdc-predef.h \
 /work/main/screens/greetings.h
