#include "batch/PairList.h"

#include <csv.h>

#include <filesystem>
#include <fstream>
#include <string_view>

namespace orivane {

namespace {

namespace fs = std::filesystem;

// The rows of a CSV file, gathered by the parser's callbacks.
struct Rows {
    std::vector<std::vector<std::string>> rows;
    std::vector<std::string> row;
};

void OnField(void* data, std::size_t size, void* rows) {
    static_cast<Rows*>(rows)->row.emplace_back(static_cast<const char*>(data), size);
}

void OnRowEnd(int, void* rows) {
    Rows& r = *static_cast<Rows*>(rows);
    r.rows.push_back(std::move(r.row));
    r.row.clear();
}

std::string Resolved(const fs::path& base, const std::string& path) {
    const fs::path p(path);
    return p.is_absolute() ? path : (base / p).lexically_normal().string();
}

}  // namespace

PairsRead ReadPairList(const std::string& path) {
    PairsRead read;
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        read.error = "cannot read the list of pairs " + path;
        return read;
    }
    csv_parser parser{};
    if (csv_init(&parser, CSV_STRICT | CSV_STRICT_FINI) != 0) {
        read.error = "cannot start reading " + path;
        return read;
    }
    Rows rows;
    char buffer[65536];
    bool failed = false;
    // A list saved by a spreadsheet may begin with UTF-8's byte order mark, which is no part of
    // its first cell: the header would otherwise be taken for a pair.
    const std::string_view mark = "\xEF\xBB\xBF";
    bool start = true;
    while (!failed && in) {
        in.read(buffer, sizeof buffer);
        std::size_t n = static_cast<std::size_t>(in.gcount());
        const char* from = buffer;
        if (start && std::string_view(buffer, n).starts_with(mark)) {
            from += mark.size();
            n -= mark.size();
        }
        start = false;
        if (csv_parse(&parser, from, n, OnField, OnRowEnd, &rows) != n) failed = true;
    }
    if (!failed && csv_fini(&parser, OnField, OnRowEnd, &rows) != 0) failed = true;
    if (failed) {
        read.error = path + ", row " + std::to_string(rows.rows.size() + 1) + ": " +
                     csv_strerror(csv_error(&parser));
    }
    csv_free(&parser);
    if (failed) return read;

    const fs::path base = fs::absolute(fs::path(path)).parent_path();
    std::size_t first = 0;
    if (!rows.rows.empty() && rows.rows[0].size() >= 2 && rows.rows[0][0] == "peak" &&
        rows.rows[0][1] == "rock") {
        first = 1;
    }
    for (std::size_t i = first; i < rows.rows.size(); ++i) {
        const std::vector<std::string>& row = rows.rows[i];
        const std::string where = path + ", row " + std::to_string(i + 1) + ": ";
        if (row.size() < 2 || row.size() > 3) {
            read.error = where + "expected peak,rock[,comment], found " +
                         std::to_string(row.size()) + (row.size() == 1 ? " column" : " columns");
            return read;
        }
        if (row[0].empty() || row[1].empty()) {
            read.error = where + "a peak and an omega scan must both be named";
            return read;
        }
        PairInput p{Resolved(base, row[0]), Resolved(base, row[1]), std::nullopt};
        if (row.size() == 3 && !row[2].empty()) p.comment = row[2];
        read.pairs.push_back(std::move(p));
    }
    return read;
}

std::vector<PairInput> ShardOf(std::vector<PairInput> pairs, int index, int count) {
    std::vector<PairInput> shard;
    for (std::size_t i = static_cast<std::size_t>(index); i < pairs.size();
         i += static_cast<std::size_t>(count)) {
        shard.push_back(std::move(pairs[i]));
    }
    return shard;
}

}  // namespace orivane
