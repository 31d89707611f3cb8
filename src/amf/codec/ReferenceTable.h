#pragma once

#include "amf/codec/Input.h"

#include <optional>
#include <vector>

namespace amf {

/// The arrays and objects read so far, which later values may refer to by their place.
class ReferenceTable {
public:
    explicit ReferenceTable(Input& input)
        : m_input(input)
    {
    }

    /// Takes the next place for the value that `readContent` reads, and gives that value.
    template <typename ReadContent>
    QVariant add(ReadContent readContent)
    {
        const std::size_t place = m_entries.size();
        m_entries.emplace_back();
        auto entry = m_input.readNested(readContent);
        return m_entries[place].emplace(std::move(entry)).first;
    }

    /// Throws DecodeError for an unknown place, and for a value that would contain itself.
    QVariant at(quint32 place) const
    {
        if (place >= m_entries.size() || !m_entries[place])
            throw DecodeError("a reference to an unknown or unfinished value");
        const auto& [value, extent] = *m_entries[place];
        m_input.count(extent);
        return value;
    }

private:
    Input& m_input;
    std::vector<std::optional<std::pair<QVariant, Extent>>> m_entries;
};

} // namespace amf
