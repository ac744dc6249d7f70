// Gives the codec library's entry points their names with an '@' in them. The linker reads
// an '@' in a symbol name as a symbol version, so the library is linked with '_' in its
// place ("_ilbc_init_0") and renamed here: the names in the string tables are rewritten
// (same length) and the SysV symbol hash table rebuilt for the new names.
//   kq_symbol_namer library.so name...
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <elf.h>
#include <string>
#include <vector>

namespace {

uint32_t elfHash(const char* name)
{
    uint32_t h = 0;
    for (const unsigned char* p = reinterpret_cast<const unsigned char*>(name); *p; ++p) {
        h = (h << 4) + *p;
        const uint32_t g = h & 0xf0000000u;
        if (g)
            h ^= g >> 24;
        h &= ~g;
    }
    return h;
}

int fail(const char* what)
{
    std::fprintf(stderr, "kq_symbol_namer: %s\n", what);
    return 1;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 3)
        return fail("usage: kq_symbol_namer library name...");
    FILE* f = std::fopen(argv[1], "rb");
    if (!f)
        return fail("cannot open the library");
    std::vector<unsigned char> data;
    unsigned char buf[65536];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0)
        data.insert(data.end(), buf, buf + n);
    std::fclose(f);
    if (data.size() < sizeof(Elf64_Ehdr) || std::memcmp(data.data(), ELFMAG, SELFMAG) != 0 ||
        data[EI_CLASS] != ELFCLASS64)
        return fail("not a 64-bit ELF file");
    Elf64_Ehdr eh;
    std::memcpy(&eh, data.data(), sizeof eh);
    if (eh.e_shoff + size_t(eh.e_shnum) * sizeof(Elf64_Shdr) > data.size())
        return fail("bad section table");
    std::vector<Elf64_Shdr> sh(eh.e_shnum);
    std::memcpy(sh.data(), data.data() + eh.e_shoff, eh.e_shnum * sizeof(Elf64_Shdr));

    // Rewrite every placeholder in the string tables.
    int renamed = 0;
    for (const Elf64_Shdr& s : sh) {
        if (s.sh_type != SHT_STRTAB || s.sh_offset + s.sh_size > data.size())
            continue;
        char* base = reinterpret_cast<char*>(data.data() + s.sh_offset);
        for (int a = 2; a < argc; ++a) {
            std::string wanted = argv[a];
            std::string placeholder = wanted;
            for (char& c : placeholder)
                if (c == '@')
                    c = '_';
            for (size_t off = 0; off + placeholder.size() < s.sh_size; ++off) {
                if ((off == 0 || base[off - 1] == '\0') &&
                    std::memcmp(base + off, placeholder.c_str(), placeholder.size() + 1) == 0) {
                    std::memcpy(base + off, wanted.c_str(), wanted.size());
                    ++renamed;
                }
            }
        }
    }
    if (renamed == 0)
        return fail("no placeholder name found");

    // Rebuild the SysV hash table of the dynamic symbols.
    bool hashed = false;
    for (const Elf64_Shdr& s : sh) {
        if (s.sh_type == SHT_GNU_HASH)
            return fail("GNU hash table present; link with --hash-style=sysv");
        if (s.sh_type != SHT_HASH)
            continue;
        const Elf64_Shdr& dynsym = sh.at(s.sh_link);
        const Elf64_Shdr& dynstr = sh.at(dynsym.sh_link);
        uint32_t* h = reinterpret_cast<uint32_t*>(data.data() + s.sh_offset);
        const uint32_t nbucket = h[0], nchain = h[1];
        if (nbucket == 0 || s.sh_size < (2 + size_t(nbucket) + nchain) * 4 ||
            nchain != dynsym.sh_size / sizeof(Elf64_Sym))
            return fail("bad hash table");
        uint32_t* bucket = h + 2;
        uint32_t* chain = bucket + nbucket;
        std::memset(bucket, 0, nbucket * 4);
        std::memset(chain, 0, nchain * 4);
        const char* strtab = reinterpret_cast<const char*>(data.data() + dynstr.sh_offset);
        for (uint32_t i = 1; i < nchain; ++i) {
            Elf64_Sym sym;
            std::memcpy(&sym, data.data() + dynsym.sh_offset + i * sizeof(Elf64_Sym), sizeof sym);
            const uint32_t b = elfHash(strtab + sym.st_name) % nbucket;
            chain[i] = bucket[b];
            bucket[b] = i;
        }
        hashed = true;
    }
    if (!hashed)
        return fail("no hash table");

    f = std::fopen(argv[1], "wb");
    if (!f || std::fwrite(data.data(), 1, data.size(), f) != data.size())
        return fail("cannot write the library");
    std::fclose(f);
    return 0;
}
