/*
 * Parses a Windows PE file from disk into a PeImage. The whole file is read into memory, and every
 * field is read little-endian at a fixed offset through Bytes, whose reads throw rather than go
 * past the end. ReadPeImage walks from the DOS header to the PE signature, then through the COFF
 * header, the optional header and its data directories, and the section table. It reads the import
 * table and the load configuration record last, because their addresses are relative to the image
 * and can only be turned into file offsets once the sections are known.
 */
#include "pe_image.h"

#include <fstream>
#include <iterator>
#include <stdexcept>

namespace {

class Bytes {
  public:
    explicit Bytes(std::vector<unsigned char> data) : data_(std::move(data)) {}

    // Assembles `width` bytes from `offset`, lowest byte first, so the bytes 4D 5A give 0x5a4d.
    // The second test catches an offset so large that adding the width wraps around, which the
    // first test alone would let through.
    std::uint64_t At(std::size_t offset, std::size_t width) const {
        if (offset + width > data_.size() || offset + width < offset) {
            throw std::runtime_error("truncated image");
        }
        std::uint64_t value = 0;
        for (std::size_t i = 0; i < width; ++i) {
            value |= static_cast<std::uint64_t>(data_[offset + i]) << (8 * i);
        }
        return value;
    }
    std::uint16_t U16(std::size_t offset) const {
        return static_cast<std::uint16_t>(At(offset, 2));
    }
    std::uint32_t U32(std::size_t offset) const {
        return static_cast<std::uint32_t>(At(offset, 4));
    }
    std::uint64_t U64(std::size_t offset) const { return At(offset, 8); }

    // Collects bytes up to the first zero. A name that runs to the end of the data without one
    // throws instead of returning a partial name, and so does an offset already at or past the
    // end.
    std::string CString(std::size_t offset) const {
        std::string text;
        while (offset < data_.size() && data_[offset] != 0) {
            text.push_back(static_cast<char>(data_[offset++]));
        }
        if (offset >= data_.size()) {
            throw std::runtime_error("unterminated name");
        }
        return text;
    }

  private:
    std::vector<unsigned char> data_;
};

// One section table entry: where the section lies in memory (virtual address and size) and in the
// file (raw offset and size).
struct Section {
    std::uint32_t virtualAddress, virtualSize, rawOffset, rawSize;
};

// Finds the section whose range holds the address and keeps the same distance from that section's
// start. The range uses the larger of the memory and file sizes, so an address in either part
// counts. For example, a section at 0x1000 with raw offset 0x400 maps 0x1234 to 0x634; an address
// no section holds throws.
std::size_t FileOffset(const std::vector<Section>& sections, std::uint32_t rva) {
    for (const Section& s : sections) {
        const std::uint32_t size = s.virtualSize > s.rawSize ? s.virtualSize : s.rawSize;
        if (rva >= s.virtualAddress && rva < s.virtualAddress + size) {
            return rva - s.virtualAddress + s.rawOffset;
        }
    }
    throw std::runtime_error("address outside every section");
}

} // namespace

PeImage ReadPeImage(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        throw std::runtime_error("cannot open " + path);
    }
    // Any later read past the end of a short or cut-off file then surfaces as a thrown error.
    const Bytes bytes(std::vector<unsigned char>(std::istreambuf_iterator<char>(file), {}));
    if (bytes.U16(0) != 0x5a4d) {
        throw std::runtime_error("no MZ header");
    }
    // The DOS header's field at 0x3c holds the file offset of the PE signature.
    const std::size_t pe = bytes.U32(0x3c);
    if (bytes.U32(pe) != 0x00004550) {
        throw std::runtime_error("no PE signature");
    }
    PeImage image;
    const std::size_t coff = pe + 4;
    image.machine = bytes.U16(coff);
    const std::uint16_t sectionCount = bytes.U16(coff + 2);
    image.timeDateStamp = bytes.U32(coff + 4);
    const std::uint16_t optionalSize = bytes.U16(coff + 16);
    image.characteristics = bytes.U16(coff + 18);

    // The optional header follows the 20-byte COFF header, and the optional header's magic selects
    // between the PE32 and PE32+ layouts.
    const std::size_t optional = coff + 20;
    image.magic = bytes.U16(optional);
    if (image.magic != 0x10b && image.magic != 0x20b) {
        throw std::runtime_error("unknown optional header");
    }
    // Subsystem and DLL characteristics lie at 68 and 70 in both layouts; only the data
    // directories start further in for PE32+.
    image.subsystem = bytes.U16(optional + 68);
    image.dllCharacteristics = bytes.U16(optional + 70);
    // Each directory entry is 8 bytes, an address then a size: entry 1 is imports, 5 base
    // relocations, 10 load configuration.
    const std::size_t directories = optional + (image.magic == 0x10b ? 96 : 112);
    const std::uint32_t importRva = bytes.U32(directories + 8);
    const std::uint32_t relocationRva = bytes.U32(directories + 5 * 8);
    const std::uint32_t relocationSize = bytes.U32(directories + 5 * 8 + 4);
    image.loadConfig.directoryRva = bytes.U32(directories + 10 * 8);
    image.loadConfig.directorySize = bytes.U32(directories + 10 * 8 + 4);
    image.hasRelocations = relocationRva != 0 && relocationSize != 0;

    std::vector<Section> sections;
    // The section table starts at the optional header size that the COFF header gives, not at a
    // fixed size. Its 40-byte entries hold virtual size, virtual address, raw size and raw offset
    // at 8, 12, 16 and 20.
    const std::size_t sectionTable = optional + optionalSize;
    for (std::size_t i = 0; i < sectionCount; ++i) {
        const std::size_t s = sectionTable + 40 * i;
        sections.push_back(
            {bytes.U32(s + 12), bytes.U32(s + 8), bytes.U32(s + 20), bytes.U32(s + 16)});
    }

    if (importRva != 0) {
        // Import descriptors are 20 bytes each with the DLL name's address at 12; the first entry
        // whose name address is zero ends the list.
        for (std::size_t entry = FileOffset(sections, importRva);; entry += 20) {
            const std::uint32_t nameRva = bytes.U32(entry + 12);
            if (nameRva == 0) {
                break;
            }
            image.importedDlls.push_back(bytes.CString(FileOffset(sections, nameRva)));
        }
    }
    if (image.loadConfig.directoryRva != 0) {
        // IMAGE_LOAD_CONFIG_DIRECTORY32 or 64: DependentLoadFlags, then the
        // safe exception handler table (used by 32-bit images only).
        const bool pe32 = image.magic == 0x10b;
        // The record's first field is its own size, kept apart from the directory's size so the
        // two can be compared.
        const std::size_t record = FileOffset(sections, image.loadConfig.directoryRva);
        image.loadConfig.recordSize = bytes.U32(record);
        // The 64-bit record widens the fields before DependentLoadFlags, so the flags lie further
        // in; a PE32+ image reports zero for the safe handler fields.
        image.loadConfig.dependentLoadFlags = bytes.U16(record + (pe32 ? 0x36 : 0x4e));
        image.loadConfig.safeHandlerTable = pe32 ? bytes.U32(record + 0x40) : 0;
        image.loadConfig.safeHandlerCount = pe32 ? bytes.U32(record + 0x44) : 0;
    }
    return image;
}
