// Build-machine tool for the type library that widl writes:
//   typelib_use_stdole LIBRARY.tlb
// widl copies every interface that a coclass lists into the library, even one
// that the library imports from stdole2.tlb; so a coclass that lists IUnknown
// gets a private IUnknown of its own. This tool drops such copies of IUnknown
// and IDispatch and points their users at the imported interface instead, as
// an interface's base already is. It rewrites the file in place and fails on
// any layout it does not expect, leaving the file as it was.
//
// The file (MSFT format): a header, the offsets of the type informations, a
// directory of 15 segments, the segments, and at the end the member data of
// the type informations, which they address by absolute file offset.

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iostream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<unsigned char>;

constexpr std::size_t kHeaderSize = 0x54;
constexpr std::size_t kNrTypeInfos = 0x20;
constexpr std::size_t kVarFlags = 0x14;
constexpr std::size_t kImportInfoCount = 0x50;
constexpr std::int32_t kHelpDllFlag = 0x100;
constexpr std::size_t kSegmentCount = 15;

// Segment numbers.
constexpr std::size_t kTypeInfoSegment = 0;
constexpr std::size_t kImportInfoSegment = 1;
constexpr std::size_t kImportFileSegment = 2;
constexpr std::size_t kReferenceSegment = 3;
constexpr std::size_t kGuidSegment = 5;
constexpr std::size_t kNameSegment = 7;
constexpr std::size_t kTypeDescSegment = 9;

// A type information's base record and the fields used here.
constexpr std::size_t kTypeInfoSize = 0x64;
constexpr std::size_t kTypeKind = 0x00;
constexpr std::size_t kMemOffset = 0x04;
constexpr std::size_t kTypeGuid = 0x2c;
constexpr std::size_t kImplCount = 0x4c;
constexpr std::size_t kDataType1 = 0x54;
constexpr std::int32_t kKindInterface = 3;
constexpr std::int32_t kKindCoclass = 5;

constexpr std::size_t kGuidEntrySize = 24;   // the GUID, its type reference, the next in its hash chain
constexpr std::size_t kReferenceSize = 16;   // type reference, flags, custom data, next
constexpr std::size_t kImportInfoSize = 12;  // flags, import file, GUID
constexpr std::int32_t kImportByGuid = 0x10000;
constexpr std::int32_t kUserDefined = 29;  // VT_USERDEFINED

using Guid = std::array<unsigned char, 16>;
// {00000000-0000-0000-C000-000000000046} and {00020400-...}, and stdole's library {00020430-...}, as stored.
constexpr Guid kIUnknown = {0, 0, 0, 0, 0, 0, 0, 0, 0xC0, 0, 0, 0, 0, 0, 0, 0x46};
constexpr Guid kIDispatch = {0, 4, 2, 0, 0, 0, 0, 0, 0xC0, 0, 0, 0, 0, 0, 0, 0x46};
constexpr Guid kStdOle = {0x30, 4, 2, 0, 0, 0, 0, 0, 0xC0, 0, 0, 0, 0, 0, 0, 0x46};

void Require(bool condition, const char* what)
{
    if (!condition) throw std::runtime_error(what);
}

std::int32_t Read(const Bytes& bytes, std::size_t at)
{
    Require(at + 4 <= bytes.size(), "read past the end");
    std::uint32_t value = 0;
    for (int i = 3; i >= 0; --i) value = (value << 8) | bytes[at + static_cast<std::size_t>(i)];
    return static_cast<std::int32_t>(value);
}

void Write(Bytes& bytes, std::size_t at, std::int32_t value)
{
    Require(at + 4 <= bytes.size(), "write past the end");
    auto bits = static_cast<std::uint32_t>(value);
    for (int i = 0; i < 4; ++i, bits >>= 8) bytes[at + static_cast<std::size_t>(i)] = static_cast<unsigned char>(bits);
}

void Append(Bytes& bytes, std::int32_t value)
{
    bytes.resize(bytes.size() + 4);
    Write(bytes, bytes.size() - 4, value);
}

Guid GuidAt(const Bytes& segment, std::size_t at)
{
    Require(at + 16 <= segment.size(), "GUID outside its segment");
    Guid guid{};
    std::copy_n(segment.begin() + static_cast<std::ptrdiff_t>(at), 16, guid.begin());
    return guid;
}

struct Segment {
    std::int32_t offset;  // in the file; -1 when empty
    Bytes data;
    std::int32_t reserved[2];
};

struct Library {
    Bytes header;  // with the help-string library offset when there is one
    std::vector<std::int32_t> typeInfoOffsets;
    std::array<Segment, kSegmentCount> segments;
    std::size_t tailStart = 0;
    Bytes tail;  // the member data
};

Library Parse(const Bytes& file)
{
    Require(file.size() >= kHeaderSize && std::memcmp(file.data(), "MSFT", 4) == 0, "not an MSFT type library");
    Library library;
    std::size_t at = kHeaderSize + ((Read(file, kVarFlags) & kHelpDllFlag) != 0 ? 4 : 0);
    library.header.assign(file.begin(), file.begin() + static_cast<std::ptrdiff_t>(at));
    const std::int32_t count = Read(file, kNrTypeInfos);
    Require(count >= 0, "bad type information count");
    for (std::int32_t i = 0; i < count; ++i, at += 4) library.typeInfoOffsets.push_back(Read(file, at));
    std::size_t end = at + kSegmentCount * 16;
    std::vector<std::pair<std::size_t, std::size_t>> spans;  // every byte after the directory belongs to one segment
    for (Segment& segment : library.segments) {
        segment.offset = Read(file, at);
        const std::int32_t length = Read(file, at + 4);
        segment.reserved[0] = Read(file, at + 8);
        segment.reserved[1] = Read(file, at + 12);
        at += 16;
        if (segment.offset == -1) {
            Require(length == 0, "empty segment with a length");
            continue;
        }
        const auto offset = static_cast<std::size_t>(segment.offset);
        Require(segment.offset >= 0 && length >= 0 && offset + static_cast<std::size_t>(length) <= file.size(),
                "segment outside the file");
        segment.data.assign(file.begin() + segment.offset, file.begin() + segment.offset + length);
        spans.emplace_back(offset, offset + static_cast<std::size_t>(length));
    }
    std::sort(spans.begin(), spans.end());
    for (const auto& [first, last] : spans) {
        Require(first == end, "segments not packed one after another");
        end = last;
    }
    library.tailStart = end;
    library.tail.assign(file.begin() + static_cast<std::ptrdiff_t>(end), file.end());
    return library;
}

Bytes Serialize(Library& library)
{
    std::vector<std::size_t> order;  // segments in their order in the file
    for (std::size_t i = 0; i < kSegmentCount; ++i)
        if (library.segments[i].offset != -1) order.push_back(i);
    std::sort(order.begin(), order.end(),
              [&](std::size_t a, std::size_t b) { return library.segments[a].offset < library.segments[b].offset; });
    auto at =
        static_cast<std::int32_t>(library.header.size() + library.typeInfoOffsets.size() * 4 + kSegmentCount * 16);
    for (std::size_t i : order) {
        library.segments[i].offset = at;
        at += static_cast<std::int32_t>(library.segments[i].data.size());
    }
    // The member data moves with the end of the segments.
    const auto shift = at - static_cast<std::int32_t>(library.tailStart);
    Bytes& typeInfos = library.segments[kTypeInfoSegment].data;
    for (std::int32_t offset : library.typeInfoOffsets) {
        const auto field = static_cast<std::size_t>(offset) + kMemOffset;
        Write(typeInfos, field, Read(typeInfos, field) + shift);
    }

    Bytes file = library.header;
    Write(file, kNrTypeInfos, static_cast<std::int32_t>(library.typeInfoOffsets.size()));
    for (std::int32_t offset : library.typeInfoOffsets) Append(file, offset);
    for (const Segment& segment : library.segments) {
        Append(file, segment.offset);
        Append(file, static_cast<std::int32_t>(segment.data.size()));
        Append(file, segment.reserved[0]);
        Append(file, segment.reserved[1]);
    }
    for (std::size_t i : order)
        file.insert(file.end(), library.segments[i].data.begin(), library.segments[i].data.end());
    file.insert(file.end(), library.tail.begin(), library.tail.end());
    return file;
}

// The offset of the import-file entry of stdole2.tlb: its first field is its library's GUID.
std::int32_t StdOleImportFile(const Library& library)
{
    const Bytes& files = library.segments[kImportFileSegment].data;
    const Bytes& guids = library.segments[kGuidSegment].data;
    for (std::size_t at = 0; at + 14 <= files.size();) {
        if (GuidAt(guids, static_cast<std::size_t>(Read(files, at))) == kStdOle) return static_cast<std::int32_t>(at);
        const std::size_t nameLength = (files[at + 12] | (files[at + 13] << 8)) >> 2;
        at += (14 + nameLength + 3) & ~std::size_t{3};
    }
    throw std::runtime_error("the library does not import stdole2.tlb");
}

// Replaces the copy at `index` (the last type information) with an import.
void ReplaceWithImport(Library& library, std::size_t index, std::int32_t importFile)
{
    Require(index + 1 == library.typeInfoOffsets.size(), "the copy is not the last type information");
    const std::int32_t local = library.typeInfoOffsets[index];
    Bytes& typeInfos = library.segments[kTypeInfoSegment].data;
    Require(static_cast<std::size_t>(local) + kTypeInfoSize == typeInfos.size(), "the copy is not last in its segment");
    const std::int32_t guidOffset = Read(typeInfos, static_cast<std::size_t>(local) + kTypeGuid);
    const std::int32_t memOffset = Read(typeInfos, static_cast<std::size_t>(local) + kMemOffset);

    Require(guidOffset >= 0 &&
                static_cast<std::size_t>(guidOffset) + kGuidEntrySize <= library.segments[kGuidSegment].data.size(),
            "GUID entry outside its segment");

    // The new import, by GUID.
    Bytes& imports = library.segments[kImportInfoSegment].data;
    Require(imports.size() % kImportInfoSize == 0, "import records of an unknown size");
    const auto import = static_cast<std::int32_t>(imports.size());
    Append(imports, (kKindInterface << 24) | kImportByGuid);
    Append(imports, importFile);
    Append(imports, guidOffset);
    Write(library.header, kImportInfoCount, Read(library.header, kImportInfoCount) + 1);
    const std::int32_t imported = import + 1;  // a type reference with bit 0 set names an import
    Write(library.segments[kGuidSegment].data, static_cast<std::size_t>(guidOffset) + 16, imported);

    // The coclasses that list it.
    const Bytes& references = library.segments[kReferenceSegment].data;
    int users = 0;
    for (std::size_t i = 0; i < index; ++i) {
        const auto base = static_cast<std::size_t>(library.typeInfoOffsets[i]);
        if ((Read(typeInfos, base + kTypeKind) & 0xF) != kKindCoclass) continue;
        std::int32_t reference = Read(typeInfos, base + kDataType1);
        for (int n = Read(typeInfos, base + kImplCount) & 0xFFFF; n > 0 && reference != -1; --n) {
            const auto at = static_cast<std::size_t>(reference);
            Require(at + kReferenceSize <= references.size(), "reference outside its segment");
            if (Read(references, at) == local) {
                Write(library.segments[kReferenceSegment].data, at, imported);
                ++users;
            }
            reference = Read(references, at + 12);
        }
    }
    Require(users > 0, "no coclass lists the copy");
    // Nothing else may name it: an interface's base or a parameter's type.
    for (std::size_t i = 0; i < index; ++i) {
        const auto base = static_cast<std::size_t>(library.typeInfoOffsets[i]);
        if ((Read(typeInfos, base + kTypeKind) & 0xF) != kKindCoclass)
            Require(Read(typeInfos, base + kDataType1) != local, "an interface derives from the copy");
    }
    const Bytes& types = library.segments[kTypeDescSegment].data;
    for (std::size_t at = 0; at + 8 <= types.size(); at += 8)
        Require((Read(types, at) & 0xFFFF) != kUserDefined || Read(types, at + 4) != local, "a type names the copy");

    // Its names no longer name a type information.
    Bytes& names = library.segments[kNameSegment].data;
    for (std::size_t at = 0; at + 12 <= names.size();) {
        if (Read(names, at) == local) Write(names, at, -1);
        at += 12 + ((static_cast<std::size_t>(names[at + 8]) + 3) & ~std::size_t{3});
    }

    // Its record goes; so does its member data, which is last in the file.
    typeInfos.resize(typeInfos.size() - kTypeInfoSize);
    library.typeInfoOffsets.pop_back();
    for (std::int32_t offset : library.typeInfoOffsets)
        Require(Read(typeInfos, static_cast<std::size_t>(offset) + kMemOffset) <= memOffset,
                "member data after the copy's");
    const auto ownData = static_cast<std::size_t>(memOffset) - library.tailStart;
    Require(memOffset >= static_cast<std::int32_t>(library.tailStart) && ownData <= library.tail.size(),
            "member data outside the file");
    library.tail.resize(ownData);
}

int Run(const char* path)
{
    std::ifstream in(path, std::ios::binary);
    Require(in.good(), "cannot read the file");
    const Bytes file{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    in.close();
    Library library = Parse(file);
    const std::int32_t importFile = StdOleImportFile(library);
    int replaced = 0;
    // From the last, so that each copy is the last type information when it goes.
    for (std::size_t i = library.typeInfoOffsets.size(); i-- > 0;) {
        const Bytes& typeInfos = library.segments[kTypeInfoSegment].data;
        const auto base = static_cast<std::size_t>(library.typeInfoOffsets[i]);
        const auto guidOffset = static_cast<std::size_t>(Read(typeInfos, base + kTypeGuid));
        const Guid guid = GuidAt(library.segments[kGuidSegment].data, guidOffset);
        if (guid != kIUnknown && guid != kIDispatch) continue;
        ReplaceWithImport(library, i, importFile);
        ++replaced;
    }
    if (replaced == 0) return 0;
    const Bytes result = Serialize(library);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(result.data()), static_cast<std::streamsize>(result.size()));
    Require(out.good(), "cannot write the file");
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "usage: typelib_use_stdole LIBRARY.tlb\n";
        return 2;
    }
    try {
        return Run(argv[1]);
    } catch (const std::exception& error) {
        std::cerr << argv[1] << ": " << error.what() << "\n";
        return 1;
    }
}
