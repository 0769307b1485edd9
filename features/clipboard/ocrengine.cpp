#include "features/clipboard/ocrengine.h"

#include <tesseract/baseapi.h>
#include <tesseract/resultiterator.h>

#include <memory>
#include <string>
#include <vector>

extern "C" __attribute__((visibility("default"))) int tarvio_ocr_recognize(
    const unsigned char* bits, int width, int height, int bytesPerLine, const char* languages, const char* dataPath,
    TarvioOcrLine line, void* context)
{
    // One engine per worker thread and language set: loading the models
    // costs more than a small picture's recognition.
    thread_local std::unique_ptr<tesseract::TessBaseAPI> api;
    thread_local std::string loaded;
    const std::string wanted = languages ? languages : "eng";
    if (!api || loaded != wanted) {
        api = std::make_unique<tesseract::TessBaseAPI>();
        if (api->Init(dataPath && *dataPath ? dataPath : nullptr, wanted.c_str(), tesseract::OEM_LSTM_ONLY) != 0) {
            api.reset();
            return 1;
        }
        loaded = wanted;
        api->SetPageSegMode(tesseract::PSM_AUTO);
    }
    api->SetImage(bits, width, height, 1, bytesPerLine);
    api->SetSourceResolution(96);
    if (api->Recognize(nullptr) != 0) {
        api->Clear();
        return 1;
    }
    std::unique_ptr<tesseract::ResultIterator> it(api->GetIterator());
    if (it) {
        do {
            std::unique_ptr<char[]> utf8(it->GetUTF8Text(tesseract::RIL_TEXTLINE));
            int left = 0, top = 0, right = 0, bottom = 0;
            if (!utf8 || !it->BoundingBox(tesseract::RIL_TEXTLINE, &left, &top, &right, &bottom))
                continue;
            line(context, utf8.get(), left, top, right, bottom);
        } while (it->Next(tesseract::RIL_TEXTLINE));
    }
    api->Clear();
    return 0;
}

extern "C" __attribute__((visibility("default"))) int tarvio_ocr_languages(const char* dataPath,
                                                                          TarvioOcrLanguage language, void* context)
{
    tesseract::TessBaseAPI api;
    if (api.Init(dataPath && *dataPath ? dataPath : nullptr, "eng", tesseract::OEM_LSTM_ONLY) != 0)
        return 1;
    std::vector<std::string> langs;
    api.GetAvailableLanguagesAsVector(&langs);
    for (const auto& l : langs)
        language(context, l.c_str());
    return 0;
}
