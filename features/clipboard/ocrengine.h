#pragma once

// The text recogniser's entry points, in a module of its own (tarvio-ocr.so)
// that the clipboard loads the first time a picture is read: the engine and
// its libraries stay out of every start. Plain C, so either side may change
// its build without the other.
extern "C" {

// A text line found, as UTF-8, with its box in pixels (top-left origin).
typedef void (*TarvioOcrLine)(void* context, const char* utf8, int left, int top, int right, int bottom);
// One installed language's data name ("eng").
typedef void (*TarvioOcrLanguage)(void* context, const char* name);

// Reads an 8-bit grey image with the given languages ("eng+deu"); calls
// `line` for each line in the engine's order. 0 when the engine ran.
typedef int (*TarvioOcrRecognize)(const unsigned char* bits, int width, int height, int bytesPerLine,
                                  const char* languages, const char* dataPath, TarvioOcrLine line, void* context);
// Calls `language` for each installed language. 0 when the engine started.
typedef int (*TarvioOcrLanguages)(const char* dataPath, TarvioOcrLanguage language, void* context);
}
