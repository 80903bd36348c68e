/*
 * Turns PNG bytes into RGBA8 pixels and back, with libpng's jump-based errors turned into
 * exceptions. Decode checks the header by hand, opens a Session, and runs libpng in small steps
 * (ReadInfo, then rows, then ReadEnd), each of which arms its own jump and returns false when
 * libpng fails. The caller then throws with the text that OnError left in the session's Failure.
 * Encode follows the same pattern through WriteImage, with its output collected in a Sink. The
 * file functions wrap these two.
 */
#include "engine/world/PngCodec.hpp"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include <png.h>
#include <zlib.h>

namespace engine {

namespace {

// libpng reports errors by a jump back to the setjmp of the call in progress. Every function below that
// sets one holds only plain locals, so the jump never skips a destructor; C++ objects live in the callers.

struct Failure {
    // A fixed buffer rather than a std::string, so OnError can fill it without allocating;
    // snprintf cuts longer text to 255 characters plus the terminator.
    char message[256] = "";
};

// libpng requires that an error handler does not return. The text is copied before the jump,
// because the caller reads it only after the helper has returned false.
void OnError(png_structp png, png_const_charp message) {
    auto* failure = static_cast<Failure*>(png_get_error_ptr(png));
    if (failure) std::snprintf(failure->message, sizeof failure->message, "%s", message ? message : "unknown error");
    png_longjmp(png, 1);
}

// Warnings are dropped, so an image that libpng merely complains about still decodes.
void OnWarning(png_structp, png_const_charp) {}

// The read position in the caller's bytes. It holds a bare pointer, so those bytes must outlive
// every libpng read call.
struct Source {
    const std::uint8_t* data = nullptr;
    std::size_t size = 0;
    std::size_t offset = 0;
};

void ReadBytes(png_structp png, png_bytep out, png_size_t length) {
    auto* source = static_cast<Source*>(png_get_io_ptr(png));
    // Comparing with what is left, rather than testing offset + length against size, cannot
    // overflow; offset never passes size. With 10 bytes left, a request for 12 ends in png_error,
    // which jumps away before the copy.
    if (length > source->size - source->offset) png_error(png, "the file ends before the image does");
    std::memcpy(out, source->data + source->offset, length);
    source->offset += length;
}

struct Sink {
    std::vector<std::uint8_t>* out = nullptr;
};

void WriteBytes(png_structp png, png_bytep data, png_size_t length) {
    auto* sink = static_cast<Sink*>(png_get_io_ptr(png));
    // An exception must not travel through libpng's C frames, so a failed insert becomes a flag.
    // png_error is called only after the catch block has ended, because jumping out of a handler
    // would skip the end of the caught exception's lifetime.
    bool stored = true;
    try {
        sink->out->insert(sink->out->end(), data, data + length);
    } catch (...) {
        stored = false;
    }
    if (!stored) png_error(png, "out of memory");
}

// The sink is memory, so there is nothing to flush.
void FlushNothing(png_structp) {}

// What ReadInfo learns once the conversions are set: rowBytes is the size of a converted row, not
// of a row as stored in the file.
struct Layout {
    png_uint_32 width = 0;
    png_uint_32 height = 0;
    png_size_t rowBytes = 0;
    int passes = 1;
};

// Reads the chunks before the pixels and sets the conversion of every colour type and depth to RGBA8.
bool ReadInfo(png_structp png, png_infop info, png_uint_32 maxSide, Layout* layout) {
    // setjmp returns 0 when armed and nonzero when OnError jumps back here. Each helper arms it
    // anew, since a jump into a function that has already returned is undefined.
    if (setjmp(png_jmpbuf(png))) return false;
    png_set_user_limits(png, maxSide, maxSide);
    // No ancillary chunk may take more than a few megabytes, and a damaged chunk of any kind is an error.
    png_set_chunk_malloc_max(png, 4u << 20);
    png_set_crc_action(png, PNG_CRC_ERROR_QUIT, PNG_CRC_ERROR_QUIT);
    png_read_info(png, info);
    const png_byte colorType = png_get_color_type(png, info);
    const png_byte bitDepth = png_get_bit_depth(png, info);
    const bool transparency = png_get_valid(png, info, PNG_INFO_tRNS) != 0;
    // Together these steps bring each format to four bytes a pixel. A 4-bit grey image without
    // tRNS is widened to 8 bits, copied to R, G and B, then given a 0xFF filler as opaque alpha. A
    // palette image with tRNS becomes RGB and takes its alpha from tRNS, so it gets no filler.
    if (bitDepth == 16) png_set_strip_16(png);
    if (colorType == PNG_COLOR_TYPE_PALETTE) png_set_palette_to_rgb(png);
    if (colorType == PNG_COLOR_TYPE_GRAY && bitDepth < 8) png_set_expand_gray_1_2_4_to_8(png);
    if (transparency) png_set_tRNS_to_alpha(png);
    if (colorType == PNG_COLOR_TYPE_GRAY || colorType == PNG_COLOR_TYPE_GRAY_ALPHA) png_set_gray_to_rgb(png);
    if ((colorType & PNG_COLOR_MASK_ALPHA) == 0 && !transparency) png_set_filler(png, 0xFF, PNG_FILLER_AFTER);
    // The number of passes is 1 for a plain image and 7 for an interlaced one. This call and the
    // conversions above must come before png_read_update_info, which applies them to the info that
    // png_get_rowbytes reports.
    layout->passes = png_set_interlace_handling(png);
    png_read_update_info(png, info);
    layout->width = png_get_image_width(png, info);
    layout->height = png_get_image_height(png, info);
    layout->rowBytes = png_get_rowbytes(png, info);
    return true;
}

bool ReadRow(png_structp png, png_bytep row) {
    if (setjmp(png_jmpbuf(png))) return false;
    png_read_row(png, row, nullptr);
    return true;
}

// For interlaced images: libpng visits the rows once per pass, so all the row pointers must stay
// valid for the whole call.
bool ReadImage(png_structp png, png_bytepp rows) {
    if (setjmp(png_jmpbuf(png))) return false;
    png_read_image(png, rows);
    return true;
}

// Reads on to the IEND chunk, so a file cut off or damaged after its last pixel row is still
// refused.
bool ReadEnd(png_structp png) {
    if (setjmp(png_jmpbuf(png))) return false;
    png_read_end(png, nullptr);
    return true;
}

// `rows` must hold `height` pointers to rows of width * 4 bytes, to match the 8-bit RGBA format
// declared here.
bool WriteImage(png_structp png, png_infop info, png_uint_32 width, png_uint_32 height, png_bytepp rows) {
    if (setjmp(png_jmpbuf(png))) return false;
    png_set_IHDR(png, info, width, height, 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    png_write_image(png, rows);
    png_write_end(png, nullptr);
    return true;
}

// PNG stores integers with the highest byte first: 00 00 01 00 is 256. Each byte is widened before
// its shift, so a first byte of 128 or more does not overflow a signed int.
std::uint32_t BigEndian(const std::uint8_t* p) {
    return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | std::uint32_t{p[3]};
}

[[noreturn]] void Refuse(const std::string& reason) { throw std::runtime_error(reason); }

// One libpng reader or writer with its info structure, destroyed on every way out. It stays where it was
// made: libpng holds the address of its failure text.
template <bool Reading>
struct Session {
    Failure failure;
    png_structp png = nullptr;
    png_infop info = nullptr;

    Session() {
        png = Reading ? png_create_read_struct(PNG_LIBPNG_VER_STRING, &failure, OnError, OnWarning)
                      : png_create_write_struct(PNG_LIBPNG_VER_STRING, &failure, OnError, OnWarning);
        if (png) info = png_create_info_struct(png);
        if (!png || !info) {
            // A constructor that throws never gets its destructor run, so a half-made session is
            // released here first.
            Destroy();
            Refuse(Reading ? "the PNG reader cannot start" : "the PNG writer cannot start");
        }
    }
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;
    ~Session() { Destroy(); }

    void Destroy() {
        // png is null when creation failed. The libpng destroy calls also null the pointers passed
        // to them, so a second call does nothing.
        if (!png) return;
        if constexpr (Reading)
            png_destroy_read_struct(&png, &info, nullptr);
        else
            png_destroy_write_struct(&png, &info);
    }
};

}  // namespace

PngCodec::Size PngCodec::ReadHeader(std::span<const std::uint8_t> bytes, int maxSide) {
    // The size test comes first because png_sig_cmp reads eight bytes.
    if (bytes.size() < 8 || png_sig_cmp(bytes.data(), 0, 8) != 0) Refuse("not a PNG image (no PNG signature)");
    if (bytes.size() < HeaderBytes) Refuse("the PNG image ends inside its header");
    // Offsets from here: length at 0, type at 4, width at 8, height at 12, CRC at 21. With the
    // 8-byte signature that makes 8 + 4 + 4 + 13 + 4 = 33 bytes, which is HeaderBytes.
    const std::uint8_t* chunk = bytes.data() + 8;
    if (BigEndian(chunk) != 13 || std::memcmp(chunk + 4, "IHDR", 4) != 0)
        Refuse("the PNG image does not begin with an IHDR chunk");
    // A chunk's CRC covers its type and data but not its length: 4 + 13 = 17 bytes.
    const auto crc = static_cast<std::uint32_t>(crc32(crc32(0L, Z_NULL, 0), chunk + 4, 17));
    if (crc != BigEndian(chunk + 21)) Refuse("the PNG image's IHDR chunk is damaged (CRC mismatch)");
    const std::uint32_t width = BigEndian(chunk + 8);
    const std::uint32_t height = BigEndian(chunk + 12);
    if (width == 0 || height == 0) Refuse("the PNG image has no pixels");
    // A negative maxSide counts as 0 and so refuses every image. Passing this test also means that
    // both sides fit in an int.
    const auto limit = static_cast<std::uint32_t>(std::max(maxSide, 0));
    if (width > limit || height > limit)
        Refuse("the PNG image is " + std::to_string(width) + "x" + std::to_string(height) + " pixels: at most " +
               std::to_string(maxSide) + " pixels a side are accepted");
    return Size{static_cast<int>(width), static_cast<int>(height)};
}

PngCodec::Image PngCodec::Decode(std::span<const std::uint8_t> bytes, int maxSide) {
    const Size size = ReadHeader(bytes, maxSide);
    Session<true> session;
    png_structp png = session.png;
    png_infop info = session.info;
    const Failure& failure = session.failure;
    Source source{bytes.data(), bytes.size(), 0};
    png_set_read_fn(png, &source, ReadBytes);
    auto fail = [&failure]() { Refuse(std::string("the PNG image cannot be decoded: ") + failure.message); };

    Layout layout;
    if (!ReadInfo(png, info, static_cast<png_uint_32>(maxSide), &layout)) fail();
    // The row code below steps by width * 4 bytes, so libpng must agree with the header on the
    // size and on four bytes a pixel before a row is written.
    if (layout.width != static_cast<png_uint_32>(size.width) ||
        layout.height != static_cast<png_uint_32>(size.height) ||
        layout.rowBytes != static_cast<png_size_t>(size.width) * 4)
        Refuse("the PNG image cannot be decoded: unexpected pixel layout");
    Image image;
    image.width = size.width;
    image.height = size.height;
    const std::size_t rowBytes = layout.rowBytes;
    if (layout.passes == 1) {
        // Rows are added as they decode, so a file whose body stops early never takes the whole image's memory.
        for (int y = 0; y < size.height; ++y) {
            // The resize may move the buffer, so the row's address is worked out after it.
            image.rgba.resize(static_cast<std::size_t>(y + 1) * rowBytes);
            if (!ReadRow(png, image.rgba.data() + static_cast<std::size_t>(y) * rowBytes)) fail();
        }
    } else {
        // Sized once in full, because the row pointers taken below would dangle if the vector
        // grew.
        image.rgba.resize(static_cast<std::size_t>(size.height) * rowBytes);
        std::vector<png_bytep> rows(static_cast<std::size_t>(size.height));
        for (int y = 0; y < size.height; ++y) rows[static_cast<std::size_t>(y)] = image.rgba.data() + y * rowBytes;
        if (!ReadImage(png, rows.data())) fail();
    }
    if (!ReadEnd(png)) fail();
    return image;
}

PngCodec::Image PngCodec::ReadFile(const std::string& path, int maxSide) {
    std::error_code ignored;
    // Tested separately because opening a directory as a stream can succeed on some systems. An
    // error from the test itself counts as "not a directory" and leaves the open to report it.
    if (std::filesystem::is_directory(path, ignored)) Refuse("the image '" + path + "' is a directory, not a file");
    std::ifstream in(path, std::ios::binary);
    if (!in) Refuse("cannot open the image '" + path + "'");
    try {
        std::vector<std::uint8_t> bytes(HeaderBytes);
        in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        if (in.bad()) Refuse("cannot read the file");
        // A file shorter than 33 bytes sets the stream's fail bit but not its bad bit; gcount then
        // gives the true length, and ReadHeader refuses the shortened buffer.
        bytes.resize(static_cast<std::size_t>(in.gcount()));
        ReadHeader(bytes, maxSide);
        bytes.insert(bytes.end(), std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        if (in.bad()) Refuse("cannot read the file");
        return Decode(bytes, maxSide);
    } catch (const std::runtime_error& error) {
        Refuse("the image '" + path + "' cannot be read: " + error.what());
    }
}

std::vector<std::uint8_t> PngCodec::Encode(int width, int height, std::span<const std::uint8_t> rgba) {
    if (width <= 0 || height <= 0) Refuse("a PNG image needs at least one pixel");
    const std::size_t rowBytes = static_cast<std::size_t>(width) * 4;
    // The rows are addressed by pointer alone, so the size must match exactly: a 2x2 image needs 2
    // rows of 8 bytes, 16 in all.
    if (rgba.size() != rowBytes * static_cast<std::size_t>(height))
        Refuse("the pixel bytes do not match a " + std::to_string(width) + "x" + std::to_string(height) + " image");
    Session<false> session;
    png_structp png = session.png;
    png_infop info = session.info;
    const Failure& failure = session.failure;
    std::vector<std::uint8_t> out;
    Sink sink{&out};
    png_set_write_fn(png, &sink, WriteBytes, FlushNothing);
    std::vector<png_bytep> rows(static_cast<std::size_t>(height));
    // libpng only reads the rows it is given to write.
    auto* first = const_cast<png_bytep>(rgba.data());
    for (int y = 0; y < height; ++y) rows[static_cast<std::size_t>(y)] = first + static_cast<std::size_t>(y) * rowBytes;
    if (!WriteImage(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), rows.data()))
        Refuse(std::string("the PNG image cannot be written: ") + failure.message);
    return out;
}

void PngCodec::WriteFile(const std::string& path, int width, int height, std::span<const std::uint8_t> rgba) {
    // Encoding comes before the open, so pixels that are refused leave an existing file untouched.
    const std::vector<std::uint8_t> bytes = Encode(width, height, rgba);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes what is still buffered, so the test below also catches a failure that shows
    // up only then.
    out.close();
    if (!out) Refuse("cannot write the image '" + path + "'");
}

}  // namespace engine
