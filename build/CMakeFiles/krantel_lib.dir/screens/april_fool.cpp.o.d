CMakeFiles/krantel_lib.dir/screens/april_fool.cpp.o: \
 /work/main/screens/april_fool.cpp /usr/include/stdc-predef.h \
 /work/main/screens/april_fool.h
