#pragma once

#include <xcb/xcb.h>

#include <initializer_list>
#include <string_view>
#include <unordered_map>
#include <string>
#include <cstdlib>
#include <vector>

namespace tarvio {

// Interns atom names in one round trip and keeps them.
class XcbAtoms {
public:
    XcbAtoms(xcb_connection_t* c, std::initializer_list<std::string_view> names)
    {
        std::vector<std::pair<std::string, xcb_intern_atom_cookie_t>> cookies;
        for (auto name : names)
            cookies.emplace_back(std::string(name),
                                 xcb_intern_atom(c, 0, static_cast<std::uint16_t>(name.size()), name.data()));
        for (auto& [name, cookie] : cookies) {
            xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(c, cookie, nullptr);
            m_atoms[name] = reply ? reply->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
            free(reply);
        }
    }
    xcb_atom_t operator[](const std::string& name) const
    {
        const auto it = m_atoms.find(name);
        return it == m_atoms.end() ? static_cast<xcb_atom_t>(XCB_ATOM_NONE) : it->second;
    }

private:
    std::unordered_map<std::string, xcb_atom_t> m_atoms;
};

} // namespace tarvio
