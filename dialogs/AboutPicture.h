#ifndef NODRIN_ABOUTPICTURE_H
#define NODRIN_ABOUTPICTURE_H

// The About dialog's picture, a GIF file compiled into the program (the source is made by the build
// from data/about.gif).

extern const unsigned char aboutPicture[];
extern const unsigned long aboutPictureSize;

#endif
