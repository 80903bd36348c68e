// Reading PNG images from outside: every colour type to RGBA, and damaged or oversized files refused with a
// reason, the oversized ones before they cost memory.

#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <stdexcept>
#include <string>

#include "common/PngBytes.hpp"
#include "engine/addressables/SpriteAsset.hpp"
#include "engine/world/PngCodec.hpp"
#include "engine/world/Texture2D.hpp"

#if defined(__SANITIZE_ADDRESS__)
// The address sanitizer's allocation hooks (its allocator interface; not every compiler ships the header).
extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*onMalloc)(const volatile void*, std::size_t),
                                                         void (*onFree)(const volatile void*));
// The free hook receives only a pointer, so this query supplies the size that has to be subtracted
// again.
extern "C" std::size_t __sanitizer_get_allocated_size(const volatile void* pointer);
#define CORVANE_COUNTS_HEAP 1
#endif

using engine::PngCodec;
using test_png::Bytes;

namespace {

// Turns a refusal into its message. A file that decodes gives "(decoded)", which contains none of
// the reasons the tests look for, so an unexpected success fails the check and shows up in its
// output. Only std::runtime_error is caught; an exception of another type escapes and fails the
// test.
std::string ErrorOf(const Bytes& bytes, int maxSide) {
    try {
        PngCodec::Decode(bytes, maxSide);
    } catch (const std::runtime_error& error) {
        return error.what();
    }
    return "(decoded)";
}

#if defined(CORVANE_COUNTS_HEAP)
// The heap's live bytes and their peak while `counting` is on, from the sanitizer's allocation hooks.
std::atomic<bool> counting{false};
// Signed, because a block allocated before counting began still subtracts its size when it is
// freed during the count.
std::atomic<long long> live{0};
std::atomic<long long> peak{0};

void OnMalloc(const volatile void*, std::size_t size) {
    if (!counting) return;
    // Adding to the atomic returns the new total, so now is the sum this very allocation produced,
    // even if another thread allocates at the same moment.
    const long long now = live += static_cast<long long>(size);
    long long seen = peak;
    // Raises the peak without losing a higher one from another thread. A failed exchange reloads
    // seen: with peak 100 and now 150, if another thread stores 180 first, seen becomes 180 and
    // the loop ends.
    while (now > seen && !peak.compare_exchange_weak(seen, now)) {
    }
}

// Freeing null is legal and has no block behind it, so it is skipped before the size is asked for.
void OnFree(const volatile void* pointer) {
    if (!counting || pointer == nullptr) return;
    live -= static_cast<long long>(__sanitizer_get_allocated_size(pointer));
}

// Runs the callable with counting on and returns the highest number of live bytes reached above
// the starting point, not the total allocated. The counters are shared globals, so calls must not
// overlap or nest.
long long PeakBytesOf(const std::function<void()>& run) {
    // A function static registers the hooks once per process; registering them again on a later
    // call would count the same allocation twice. Zero from the install call means failure, and
    // then the peak would stay 0 and satisfy an upper bound without measuring anything.
    static const bool installed = __sanitizer_install_malloc_and_free_hooks(OnMalloc, OnFree) != 0;
    EXPECT_TRUE(installed);
    live = 0;
    peak = 0;
    // Switched on only after both counters are zero, and off before the peak is read, so
    // allocations by the test framework around the run stay out of the figure.
    counting = true;
    run();
    counting = false;
    return peak;
}
#endif

}  // namespace

TEST(PngCodecTest, EveryColourTypeAndDepthDecodesToRgba) {
    struct Case {
        const char* what;
        Bytes file;
        std::uint8_t expected[8];  // two pixels, RGBA
    };
    // Two RGB entries: index 0 is (10, 20, 30) and index 1 is (200, 100, 50). The transparency
    // chunk below is shorter than the palette, which checks that entries beyond its end come out
    // with alpha 255.
    const Bytes palette = test_png::Chunk("PLTE", {10, 20, 30, 200, 100, 50});
    const Bytes paletteAlpha = test_png::Chunk("tRNS", {0});  // entry 0 fully transparent, entry 1 opaque
    // The number after the pixel bytes is the length of one row. In "grey 1" both pixels share a
    // byte: 0x40 is 01000000, so the first bit gives black and the second gives 1, widened to 255.
    // In the 16-bit case the first sample is 0x01ff and must become 1; rounding to the nearest
    // 8-bit value would give 2.
    const Case cases[] = {
        {"RGBA 8", test_png::File(2, 1, 8, 6, {1, 2, 3, 4, 5, 6, 7, 8}, 8), {1, 2, 3, 4, 5, 6, 7, 8}},
        {"RGB 8 gets opaque alpha", test_png::File(2, 1, 8, 2, {1, 2, 3, 4, 5, 6}, 6), {1, 2, 3, 255, 4, 5, 6, 255}},
        {"grey 8", test_png::File(2, 1, 8, 0, {0, 200}, 2), {0, 0, 0, 255, 200, 200, 200, 255}},
        {"grey 1", test_png::File(2, 1, 1, 0, {0x40}, 1), {0, 0, 0, 255, 255, 255, 255, 255}},
        {"grey and alpha 8", test_png::File(2, 1, 8, 4, {9, 0, 90, 255}, 4), {9, 9, 9, 0, 90, 90, 90, 255}},
        {"palette with transparency",
         test_png::File(2, 1, 8, 3, {0, 1}, 2, test_png::Join({palette, paletteAlpha})),
         {10, 20, 30, 0, 200, 100, 50, 255}},
        {"RGBA 16 keeps the high bytes",
         test_png::File(2, 1, 16, 6, {1, 0xff, 2, 0, 3, 0, 4, 0, 5, 0, 6, 0, 7, 0, 8, 0}, 16),
         {1, 2, 3, 4, 5, 6, 7, 8}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const PngCodec::Image image = PngCodec::Decode(c.file, 64);
        ASSERT_EQ(image.width, 2);
        ASSERT_EQ(image.height, 1);
        EXPECT_EQ(image.rgba, Bytes(c.expected, c.expected + 8));
    }
}

TEST(PngCodecTest, EncodedImagesDecodeToTheSameBytes) {
    // The third pixel is blue with alpha 0 and must keep its blue, so a codec that multiplied
    // colour by alpha or cleared invisible pixels would fail here.
    const Bytes pixels = {255, 0, 0, 255, 0, 255, 0, 128, 0, 0, 255, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    const Bytes file = PngCodec::Encode(3, 2, pixels);
    // The limit equals the width, which shows that a side of exactly maxSide is still accepted.
    const PngCodec::Image image = PngCodec::Decode(file, 3);
    EXPECT_EQ(image.width, 3);
    EXPECT_EQ(image.height, 2);
    EXPECT_EQ(image.rgba, pixels);
    // A 3 x 2 image needs 3 * 2 * 4 = 24 bytes; 4 are given.
    EXPECT_THROW(PngCodec::Encode(3, 2, Bytes(4)), std::runtime_error) << "the bytes must fill the image";
}

TEST(PngCodecTest, DamagedOrOversizedFilesAreRefusedWithTheReason) {
    const Bytes good = test_png::File(2, 1, 8, 6, {1, 2, 3, 4, 5, 6, 7, 8}, 8);
    const Bytes head = test_png::Join({test_png::Signature(), test_png::Ihdr(2, 1)});
    const Bytes idat = test_png::Chunk("IDAT", test_png::Compressed(test_png::Scanlines({1, 2, 3, 4, 5, 6, 7, 8}, 8)));
    const std::uint32_t wrongCrc = 12345;
    // Bytes 16 to 28 of head are the 13 data bytes of IHDR, after 8 of signature, 4 of length and
    // 4 of type. Reusing them leaves the checksum as the only thing wrong.
    Bytes wrongIhdrCrc = test_png::Join(
        {test_png::Signature(), test_png::Chunk("IHDR", Bytes(head.begin() + 16, head.begin() + 29), &wrongCrc)});
    Bytes damagedIdat = idat;
    // Index 10 lies past the 4 length and 4 type bytes, so it is the third byte of the compressed
    // data. The stored CRC is left as it was and no longer matches.
    damagedIdat[10] ^= 0xff;
    struct Case {
        const char* what;
        Bytes file;
        const char* reason;
    };
    // The files with zero or huge dimensions have no complete body, so their reason has to come
    // from the header alone. The 65x1 file is complete and only breaks the limit. Cutting 20 bytes
    // removes the 12-byte IEND chunk and reaches into the chunk before it.
    const Case cases[] = {
        {"empty", {}, "not a PNG image"},
        {"another format", {'G', 'I', 'F', '8', '9', 'a', 1, 0, 1, 0}, "not a PNG image"},
        {"a text file", Bytes{'P', '6', '\n', '9', '9', '9', '9', '9', '9', '9', '9', '9', ' ', '1', '\n'},
         "not a PNG image"},
        {"signature only", test_png::Signature(), "ends inside its header"},
        {"first chunk not IHDR", test_png::Join({test_png::Signature(), test_png::Chunk("IDAT", Bytes(13))}),
         "does not begin with an IHDR chunk"},
        {"damaged IHDR", test_png::Join({wrongIhdrCrc, idat, test_png::Chunk("IEND", {})}), "CRC mismatch"},
        {"no pixels", test_png::Join({test_png::Signature(), test_png::Ihdr(0, 5)}), "has no pixels"},
        {"too wide", test_png::File(65, 1, 8, 6, Bytes(65 * 4), 65 * 4), "65x1 pixels: at most 64"},
        {"huge header, tiny body", test_png::Join({test_png::Signature(), test_png::Ihdr(10000, 10000), idat}),
         "10000x10000 pixels: at most 64"},
        {"empty IDAT chunk", test_png::Join({head, test_png::Chunk("IDAT", {}), test_png::Chunk("IEND", {})}),
         "cannot be decoded"},
        {"damaged IDAT", test_png::Join({head, damagedIdat, test_png::Chunk("IEND", {})}), "cannot be decoded"},
        {"body cut short", Bytes(good.begin(), good.end() - 20), "cannot be decoded"},
        {"no IDAT", test_png::Join({head, test_png::Chunk("IEND", {})}), "cannot be decoded"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string error = ErrorOf(c.file, 64);
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    }
}

TEST(PngCodecTest, AHugeHeaderCostsNoMemory) {
    // 10000 x 10000 RGBA would be 400 MB; the header is refused before anything is decoded, and a file
    // within the limit whose body stops early takes only what it decoded.
    const Bytes idat = test_png::Chunk("IDAT", test_png::Compressed(Bytes(64, 0)));
    const Bytes huge = test_png::Join({test_png::Signature(), test_png::Ihdr(10000, 10000), idat});
    const Bytes allowedButEmpty = test_png::Join({test_png::Signature(), test_png::Ihdr(4096, 4096), idat});
    const std::string file = (std::filesystem::temp_directory_path() / "corvane_png_huge.png").string();
    // The stream is a temporary, closed at the end of this statement, so the bytes are on disk
    // before the file is read back.
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(huge.data()), static_cast<std::streamsize>(huge.size()));
    // Kept in a lambda so that the same four refusals run with or without heap counting. LoadFile
    // reports failure as null, while the other three calls throw.
    auto refuse = [&] {
        EXPECT_THROW(PngCodec::Decode(huge, PngCodec::MaxTextureSide), std::runtime_error);
        EXPECT_THROW(PngCodec::Decode(allowedButEmpty, PngCodec::MaxTextureSide), std::runtime_error);
        EXPECT_EQ(engine::Texture2D::LoadFile(file), nullptr);
        EXPECT_THROW(engine::SpriteAsset::ReadFile(file), std::runtime_error);
    };
#if defined(CORVANE_COUNTS_HEAP)
    // 4 MiB is a sixteenth of the 4096 * 4096 * 4 = 64 MiB the permitted header asks for, so
    // allocating the full image up front would break the bound.
    EXPECT_LT(PeakBytesOf(refuse), 4LL << 20);
#else
    refuse();
#endif
    std::filesystem::remove(file);
}

TEST(PngCodecTest, FileErrorsNameTheFile) {
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "corvane_png_files";
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "notes.png") << "not an image";
    // Three ways to fail: content that is no image, a file that does not exist, and a directory in
    // place of a file.
    for (const std::filesystem::path& path : {folder / "notes.png", folder / "missing.png", folder}) {
        SCOPED_TRACE(path.string());
        try {
            engine::Texture2D::ReadFile(path.string());
            // Reached only when ReadFile returns instead of throwing.
            ADD_FAILURE() << "read";
        } catch (const std::runtime_error& error) {
            EXPECT_NE(std::string(error.what()).find(path.string()), std::string::npos) << error.what();
        }
    }
    std::filesystem::remove_all(folder);
}
