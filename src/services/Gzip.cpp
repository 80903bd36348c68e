/*
 * Compresses in one call into a buffer sized in advance, and decompresses in a loop through a
 * fixed buffer because the output size is not known. Both succeed only when zlib reports the end
 * of the stream.
 */
#include "services/Gzip.hpp"

#include <zlib.h>

#include <stdexcept>

namespace corvane {

namespace {
constexpr int kGzipWindowBits = 15 + 16;  // 15-bit window, gzip header and trailer
}

std::vector<std::uint8_t> Gzip::Compress(std::string_view bytes) {
    z_stream stream{};
    if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, kGzipWindowBits, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        throw std::runtime_error("Gzip: deflateInit2 failed");
    // The buffer must hold the whole stream, as deflate is called just once; with too little room
    // it would not reach Z_STREAM_END.
    std::vector<std::uint8_t> out(deflateBound(&stream, static_cast<uLong>(bytes.size())) + 32);
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
    stream.avail_in = static_cast<uInt>(bytes.size());
    stream.next_out = out.data();
    stream.avail_out = static_cast<uInt>(out.size());
    const int result = deflate(&stream, Z_FINISH);
    // Read before deflateEnd, which in turn runs before the throw so that zlib's memory is freed
    // on both paths.
    const std::size_t written = stream.total_out;
    deflateEnd(&stream);
    if (result != Z_STREAM_END) throw std::runtime_error("Gzip: compression did not finish");
    out.resize(written);
    return out;
}

std::optional<std::vector<std::uint8_t>> Gzip::Decompress(const std::uint8_t* data, std::size_t size) {
    z_stream stream{};
    if (inflateInit2(&stream, kGzipWindowBits) != Z_OK) return std::nullopt;
    std::vector<std::uint8_t> out;
    std::uint8_t buffer[16384];
    stream.next_in = const_cast<Bytef*>(data);
    stream.avail_in = static_cast<uInt>(size);
    int result = Z_OK;
    // Each pass adds up to 16384 bytes: 40000 bytes come as 16384, 16384 and 7232. A full buffer
    // with no input left needs another pass, since zlib may still hold output.
    while (result == Z_OK) {
        stream.next_out = buffer;
        stream.avail_out = sizeof buffer;
        result = inflate(&stream, Z_NO_FLUSH);
        if (result != Z_OK && result != Z_STREAM_END) break;
        out.insert(out.end(), buffer, buffer + (sizeof buffer - stream.avail_out));
        if (result == Z_OK && stream.avail_in == 0 && stream.avail_out != 0) break;  // truncated input
    }
    inflateEnd(&stream);
    if (result != Z_STREAM_END) return std::nullopt;
    return out;
}

std::optional<std::vector<std::uint8_t>> Gzip::Decompress(const std::vector<std::uint8_t>& data) {
    return Decompress(data.data(), data.size());
}

}  // namespace corvane
