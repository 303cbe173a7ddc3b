CMakeFiles/krantel_lib.dir/screens/banner.cpp.o: \
 /work/main/screens/banner.cpp /usr/include/stdc-predef.h \
 /work/main/screens/banner.h
