CMakeFiles/krantel_lib.dir/screens/heart_screen.cpp.o: \
 /work/main/screens/heart_screen.cpp /usr/include/stdc-predef.h \
 /work/main/screens/heart_screen.h
