#pragma once

// A sensor controller with the keys a test sets. Each key has a type, a
// size and its value bytes; it counts the calls per command.
#include "platform/smcdriver.h"

#include <map>
#include <optional>

namespace tarvio {

class FakeSMCDriver final : public SMCDriver {
public:
    struct Key {
        QString type;          // four bytes, e.g. "sp78"
        QByteArray bytes;      // up to 32
        std::optional<std::uint32_t> size; // none: the size of `bytes`
    };
    std::map<QString, Key> keys;
    int infoCalls = 0, byteCalls = 0;
    // Status returned for every call; not 0 fails them all.
    int callStatus = 0;

    int callStructMethod(std::uint32_t selector, const QByteArray& input, QByteArray& output) override
    {
        const auto in = SMCKeyData::decode(input);
        if (!in || selector != readSelector)
            return -2;
        (in->data8 == SMCKeyData::readKeyInfo ? infoCalls : byteCalls)++;
        if (callStatus != 0)
            return callStatus;
        SMCKeyData out = SMCKeyData::decode(output).value_or(SMCKeyData{});
        out.key = in->key;
        const auto it = keys.find(smcCodeText(in->key));
        if (it == keys.end()) {
            out.result = 132;
        } else if (in->data8 == SMCKeyData::readKeyInfo) {
            out.result = 0;
            out.keyInfo = {it->second.size.value_or(std::uint32_t(it->second.bytes.size())),
                           smcCode(it->second.type).value_or(0), 0};
        } else {
            out.result = 0;
            out.bytes.fill(0);
            for (int i = 0; i < it->second.bytes.size() && i < 32; ++i)
                out.bytes[std::size_t(i)] = std::uint8_t(it->second.bytes[i]);
        }
        output = out.encode();
        return 0;
    }
};

} // namespace tarvio
