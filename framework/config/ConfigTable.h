#pragma once
#include <concepts>
#include <string>
#include <string_view>
#include <vector>

// Rows looked up by a text id.
template <class Row>
concept HasTextId = requires { requires std::same_as<decltype(Row::id), std::string>; };

// One exported spreadsheet: its sheet names and its rows in sheet order. Tables are read-only
// once loaded, except for the cue rows that the cue collection completes from their base row;
// row pointers handed out stay valid for the life of the table.
template <class Row>
class ConfigTable {
public:
    using RowType = Row;

    std::string SheetName;
    std::string WorksheetName;
    std::vector<Row> dataArray;

    // The rows in order. The list is the array itself, so a row changed through one is changed
    // in the other, as callers that patch rows expect.
    std::vector<Row>& dataList() { return dataArray; }
    const std::vector<Row>& dataList() const { return dataArray; }

    // The row at a position, or null outside the table.
    Row* At(long long index) {
        if (index < 0 || index >= static_cast<long long>(dataArray.size())) return nullptr;
        return &dataArray[static_cast<size_t>(index)];
    }

    // The first row whose text id equals `id` (byte-wise). Tables whose id is not text have no
    // such lookup; they are read by position.
    Row* FindById(std::string_view id)
        requires HasTextId<Row>
    {
        for (Row& row : dataArray)
            if (row.id == id) return &row;
        return nullptr;
    }
};

// A stored `dataArray` of null, or none at all, reads as an empty table. The JSON type is a
// parameter so that this header needs no JSON library; ADL finds these with nlohmann::json.
template <class Json, class Row>
void from_json(const Json& j, ConfigTable<Row>& table) {
    table.SheetName = j.value("SheetName", std::string());
    table.WorksheetName = j.value("WorksheetName", std::string());
    table.dataArray.clear();
    auto rows = j.find("dataArray");
    if (rows != j.end() && !rows->is_null()) rows->get_to(table.dataArray);
}

template <class Json, class Row>
void to_json(Json& j, const ConfigTable<Row>& table) {
    j = Json{{"SheetName", table.SheetName}, {"WorksheetName", table.WorksheetName}, {"dataArray", table.dataArray}};
}
