#include "platform/knihovny/odlozene.h"
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <dlfcn.h>
#include <mutex>

// The build names each library by the file name its loader knows (the same
// name a direct link would have recorded).
#ifndef KORVAN_SO_ZINT
#define KORVAN_SO_ZINT "libzint.so"
#define KORVAN_SO_POPPLER "libpoppler-qt6.so"
#define KORVAN_SO_ZIP "libzip.so"
#define KORVAN_SO_CURL "libcurl.so"
#define KORVAN_SO_XML "libxml2.so"
#define KORVAN_SO_XLSX "libxlsxwriter.so"
#define KORVAN_SO_CRYPTO "libcrypto.so"
#endif

namespace knihovny {
namespace {

constexpr int kPocet = 7;
const char* const kSoubory[kPocet] = {KORVAN_SO_ZINT, KORVAN_SO_POPPLER, KORVAN_SO_ZIP,
                                      KORVAN_SO_CURL, KORVAN_SO_XML,     KORVAN_SO_XLSX, KORVAN_SO_CRYPTO};

std::atomic<void*> g_otevrene[kPocet];
std::mutex g_otevirani;

// Opens the library once; later calls give the handle kept.
void* otevri(int k, QString* chyba)
{
    if (void* h = g_otevrene[k].load(std::memory_order_acquire)) return h;
    std::lock_guard<std::mutex> zamek(g_otevirani);
    if (void* h = g_otevrene[k].load(std::memory_order_acquire)) return h;
    void* h = dlopen(kSoubory[k], RTLD_LAZY | RTLD_LOCAL);
    if (!h) {
        if (chyba) *chyba = QString::fromLocal8Bit(dlerror());
        return nullptr;
    }
    g_otevrene[k].store(h, std::memory_order_release);
    return h;
}

[[noreturn]] void konec(const char* soubor, const QString& proc)
{
    std::fprintf(stderr, "korvan: knihovnu %s nelze použít: %s\n", soubor, proc.toLocal8Bit().constData());
    std::fflush(stderr);
    std::abort();
}

} // namespace

QString jmeno(Knihovna k) { return QString::fromLatin1(kSoubory[int(k)]); }

bool nacti(Knihovna k, QString* chyba) { return otevri(int(k), chyba) != nullptr; }

bool nactena(Knihovna k)
{
    void* h = dlopen(kSoubory[int(k)], RTLD_LAZY | RTLD_NOLOAD);
    if (h) dlclose(h);   // only the reference just taken
    return h != nullptr;
}

void* adresa(Knihovna k, const char* symbol)
{
    QString chyba;
    void* h = otevri(int(k), &chyba);
    if (!h) konec(kSoubory[int(k)], chyba);
    dlerror();
    void* a = dlsym(h, symbol);
    if (!a) konec(kSoubory[int(k)], QString::fromLatin1(symbol));
    return a;
}

} // namespace knihovny

#if defined(KORVAN_ODLOZENE_KNIHOVNY) && defined(__x86_64__) && defined(__linux__)

// Each routine of a library that the program calls is defined here as a jump
// through a slot. The slot first points at a resolver, which saves the
// argument registers, opens the library, finds the routine, stores its
// address in the slot and jumps there with the registers as the caller left
// them; every later call jumps straight through. The routines' signatures do
// not matter to the jump, so calls with variable arguments pass as they are.
// A record per routine: the slot, the library's number, the routine's name.
struct KorvanOdlozenyZaznam {
    void* slot;
    long knihovna;
    char jmeno[1];
};

extern "C" __attribute__((used)) void* korvan_odl_vyres(KorvanOdlozenyZaznam* z)
{
    void* a = knihovny::adresa(knihovny::Knihovna(z->knihovna), z->jmeno);
    __atomic_store_n(&z->slot, a, __ATOMIC_RELEASE);
    return a;
}

// Registers the caller may have passed arguments in: six integer ones, %rax
// (the count of vector registers of a call with variable arguments) and the
// eight vector ones. On entry the stack is 8 off a 16-byte boundary; seven
// pushes bring it to the boundary the call below needs.
asm(R"(
    .pushsection .text.korvan_odl,"ax",@progbits
    .p2align 4
korvan_odl_resolve:
    endbr64
    push %rdi
    push %rsi
    push %rdx
    push %rcx
    push %r8
    push %r9
    push %rax
    sub $128, %rsp
    movdqu %xmm0, 0(%rsp)
    movdqu %xmm1, 16(%rsp)
    movdqu %xmm2, 32(%rsp)
    movdqu %xmm3, 48(%rsp)
    movdqu %xmm4, 64(%rsp)
    movdqu %xmm5, 80(%rsp)
    movdqu %xmm6, 96(%rsp)
    movdqu %xmm7, 112(%rsp)
    mov %r11, %rdi
    call korvan_odl_vyres
    mov %rax, %r11
    movdqu 0(%rsp), %xmm0
    movdqu 16(%rsp), %xmm1
    movdqu 32(%rsp), %xmm2
    movdqu 48(%rsp), %xmm3
    movdqu 64(%rsp), %xmm4
    movdqu 80(%rsp), %xmm5
    movdqu 96(%rsp), %xmm6
    movdqu 112(%rsp), %xmm7
    add $128, %rsp
    pop %rax
    pop %r9
    pop %r8
    pop %rcx
    pop %rdx
    pop %rsi
    pop %rdi
    jmp *%r11
    .popsection
)");

#define KORVAN_ODLOZENA_(knihovna, sym)                                  \
    asm(".pushsection .text.korvan_odl,\"ax\",@progbits\n"              \
        ".globl " #sym "\n"                                             \
        ".type " #sym ", @function\n"                                   \
        ".p2align 4\n" #sym ":\n"                                       \
        "    endbr64\n"                                                 \
        "    jmp *korvan_odl_z_" #sym "(%rip)\n"                        \
        ".size " #sym ", .-" #sym "\n"                                  \
        "korvan_odl_r_" #sym ":\n"                                      \
        "    endbr64\n"                                                 \
        "    lea korvan_odl_z_" #sym "(%rip), %r11\n"                   \
        "    jmp korvan_odl_resolve\n"                                  \
        ".popsection\n"                                                 \
        ".pushsection .data.korvan_odl,\"aw\",@progbits\n"              \
        ".p2align 3\n"                                                  \
        "korvan_odl_z_" #sym ":\n"                                      \
        "    .quad korvan_odl_r_" #sym "\n"                             \
        "    .quad " #knihovna "\n"                                     \
        "    .asciz \"" #sym "\"\n"                                     \
        ".popsection\n");

// The library's number is expanded before the record spells it.
#define KORVAN_ODLOZENA(knihovna, sym) KORVAN_ODLOZENA_(knihovna, sym)

// The library numbers follow knihovny::Knihovna.
#define ODL_ZINT 0
#define ODL_POPPLER 1
#define ODL_ZIP 2
#define ODL_CURL 3
#define ODL_XML 4
#define ODL_XLSX 5
#define ODL_CRYPTO 6

// Every routine of the libraries that the program calls (C++ routines by
// their linker names).
// barcodes
KORVAN_ODLOZENA(ODL_ZINT, ZBarcode_Create)
KORVAN_ODLOZENA(ODL_ZINT, ZBarcode_Delete)
KORVAN_ODLOZENA(ODL_ZINT, ZBarcode_Encode)
KORVAN_ODLOZENA(ODL_ZINT, ZBarcode_Encode_and_Buffer)
// reading PDF (the start-up check)
KORVAN_ODLOZENA(ODL_POPPLER, _ZN7Poppler8Document12loadFromDataERK10QByteArrayS3_S3_)
KORVAN_ODLOZENA(ODL_POPPLER, _ZN7Poppler8DocumentD1Ev)
KORVAN_ODLOZENA(ODL_POPPLER, _ZNK7Poppler8Document8numPagesEv)
// archives
KORVAN_ODLOZENA(ODL_ZIP, zip_close)
KORVAN_ODLOZENA(ODL_ZIP, zip_discard)
KORVAN_ODLOZENA(ODL_ZIP, zip_error_code_zip)
KORVAN_ODLOZENA(ODL_ZIP, zip_error_fini)
KORVAN_ODLOZENA(ODL_ZIP, zip_error_init_with_code)
KORVAN_ODLOZENA(ODL_ZIP, zip_error_strerror)
KORVAN_ODLOZENA(ODL_ZIP, zip_fclose)
KORVAN_ODLOZENA(ODL_ZIP, zip_file_add)
KORVAN_ODLOZENA(ODL_ZIP, zip_file_get_external_attributes)
KORVAN_ODLOZENA(ODL_ZIP, zip_file_get_error)
KORVAN_ODLOZENA(ODL_ZIP, zip_file_set_external_attributes)
KORVAN_ODLOZENA(ODL_ZIP, zip_file_strerror)
KORVAN_ODLOZENA(ODL_ZIP, zip_fopen)
KORVAN_ODLOZENA(ODL_ZIP, zip_fopen_index)
KORVAN_ODLOZENA(ODL_ZIP, zip_fread)
KORVAN_ODLOZENA(ODL_ZIP, zip_get_error)
KORVAN_ODLOZENA(ODL_ZIP, zip_get_name)
KORVAN_ODLOZENA(ODL_ZIP, zip_get_num_entries)
KORVAN_ODLOZENA(ODL_ZIP, zip_open)
KORVAN_ODLOZENA(ODL_ZIP, zip_register_progress_callback_with_state)
KORVAN_ODLOZENA(ODL_ZIP, zip_set_file_compression)
KORVAN_ODLOZENA(ODL_ZIP, zip_source_file)
KORVAN_ODLOZENA(ODL_ZIP, zip_source_buffer)
KORVAN_ODLOZENA(ODL_ZIP, zip_source_free)
KORVAN_ODLOZENA(ODL_ZIP, zip_stat)
KORVAN_ODLOZENA(ODL_ZIP, zip_stat_index)
KORVAN_ODLOZENA(ODL_ZIP, zip_stat_init)
KORVAN_ODLOZENA(ODL_ZIP, zip_strerror)
// mail, web, FTP and SFTP
KORVAN_ODLOZENA(ODL_CURL, curl_easy_cleanup)
KORVAN_ODLOZENA(ODL_CURL, curl_easy_getinfo)
KORVAN_ODLOZENA(ODL_CURL, curl_easy_init)
KORVAN_ODLOZENA(ODL_CURL, curl_easy_perform)
KORVAN_ODLOZENA(ODL_CURL, curl_easy_reset)
KORVAN_ODLOZENA(ODL_CURL, curl_easy_setopt)
KORVAN_ODLOZENA(ODL_CURL, curl_easy_strerror)
KORVAN_ODLOZENA(ODL_CURL, curl_global_init)
KORVAN_ODLOZENA(ODL_CURL, curl_slist_append)
KORVAN_ODLOZENA(ODL_CURL, curl_slist_free_all)
// XML
KORVAN_ODLOZENA(ODL_XML, xmlCtxtGetLastError)
KORVAN_ODLOZENA(ODL_XML, xmlCtxtReadMemory)
KORVAN_ODLOZENA(ODL_XML, xmlDocGetRootElement)
KORVAN_ODLOZENA(ODL_XML, xmlFreeDoc)
KORVAN_ODLOZENA(ODL_XML, xmlFreeParserCtxt)
KORVAN_ODLOZENA(ODL_XML, xmlFreeTextReader)
KORVAN_ODLOZENA(ODL_XML, xmlGetLastError)
KORVAN_ODLOZENA(ODL_XML, xmlGetProp)
KORVAN_ODLOZENA(ODL_XML, xmlHasProp)
KORVAN_ODLOZENA(ODL_XML, xmlInitParser)
KORVAN_ODLOZENA(ODL_XML, xmlNewParserCtxt)
KORVAN_ODLOZENA(ODL_XML, xmlNodeGetContent)
KORVAN_ODLOZENA(ODL_XML, xmlReaderForMemory)
KORVAN_ODLOZENA(ODL_XML, xmlSetExternalEntityLoader)
KORVAN_ODLOZENA(ODL_XML, xmlSetGenericErrorFunc)
KORVAN_ODLOZENA(ODL_XML, xmlStopParser)
KORVAN_ODLOZENA(ODL_XML, xmlStrcmp)
KORVAN_ODLOZENA(ODL_XML, xmlTextReaderConstLocalName)
KORVAN_ODLOZENA(ODL_XML, xmlTextReaderConstValue)
KORVAN_ODLOZENA(ODL_XML, xmlTextReaderDepth)
KORVAN_ODLOZENA(ODL_XML, xmlTextReaderGetAttribute)
KORVAN_ODLOZENA(ODL_XML, xmlTextReaderGetParserColumnNumber)
KORVAN_ODLOZENA(ODL_XML, xmlTextReaderGetParserLineNumber)
KORVAN_ODLOZENA(ODL_XML, xmlTextReaderIsEmptyElement)
KORVAN_ODLOZENA(ODL_XML, xmlTextReaderNodeType)
KORVAN_ODLOZENA(ODL_XML, xmlTextReaderRead)
KORVAN_ODLOZENA(ODL_XML, xmlTextReaderSetStructuredErrorHandler)
// workbooks
KORVAN_ODLOZENA(ODL_XLSX, format_set_bold)
KORVAN_ODLOZENA(ODL_XLSX, format_set_font_color)
KORVAN_ODLOZENA(ODL_XLSX, format_set_italic)
KORVAN_ODLOZENA(ODL_XLSX, lxw_strerror)
KORVAN_ODLOZENA(ODL_XLSX, workbook_add_format)
KORVAN_ODLOZENA(ODL_XLSX, workbook_add_worksheet)
KORVAN_ODLOZENA(ODL_XLSX, workbook_close)
KORVAN_ODLOZENA(ODL_XLSX, workbook_new)
KORVAN_ODLOZENA(ODL_XLSX, worksheet_set_column)
KORVAN_ODLOZENA(ODL_XLSX, worksheet_set_row)
KORVAN_ODLOZENA(ODL_XLSX, worksheet_write_formula_num)
KORVAN_ODLOZENA(ODL_XLSX, worksheet_write_number)
KORVAN_ODLOZENA(ODL_XLSX, worksheet_write_string)

// the cipher of stored secrets
KORVAN_ODLOZENA(ODL_CRYPTO, EVP_CIPHER_CTX_ctrl)
KORVAN_ODLOZENA(ODL_CRYPTO, EVP_CIPHER_CTX_free)
KORVAN_ODLOZENA(ODL_CRYPTO, EVP_CIPHER_CTX_new)
KORVAN_ODLOZENA(ODL_CRYPTO, EVP_DecryptFinal_ex)
KORVAN_ODLOZENA(ODL_CRYPTO, EVP_DecryptInit_ex)
KORVAN_ODLOZENA(ODL_CRYPTO, EVP_DecryptUpdate)
KORVAN_ODLOZENA(ODL_CRYPTO, EVP_EncryptFinal_ex)
KORVAN_ODLOZENA(ODL_CRYPTO, EVP_EncryptInit_ex)
KORVAN_ODLOZENA(ODL_CRYPTO, EVP_EncryptUpdate)
KORVAN_ODLOZENA(ODL_CRYPTO, EVP_aes_256_gcm)
KORVAN_ODLOZENA(ODL_CRYPTO, RAND_bytes)
// the check of a new version's signature
KORVAN_ODLOZENA(ODL_CRYPTO, BIO_free)
KORVAN_ODLOZENA(ODL_CRYPTO, BIO_new_mem_buf)
KORVAN_ODLOZENA(ODL_CRYPTO, EVP_DigestVerify)
KORVAN_ODLOZENA(ODL_CRYPTO, EVP_DigestVerifyInit)
KORVAN_ODLOZENA(ODL_CRYPTO, EVP_MD_CTX_free)
KORVAN_ODLOZENA(ODL_CRYPTO, EVP_MD_CTX_new)
KORVAN_ODLOZENA(ODL_CRYPTO, EVP_PKEY_free)
KORVAN_ODLOZENA(ODL_CRYPTO, EVP_PKEY_get_id)
KORVAN_ODLOZENA(ODL_CRYPTO, PEM_read_bio_PUBKEY)

#undef ODL_ZINT
#undef ODL_POPPLER
#undef ODL_ZIP
#undef ODL_CURL
#undef ODL_XML
#undef ODL_XLSX
#undef ODL_CRYPTO
#undef KORVAN_ODLOZENA
#undef KORVAN_ODLOZENA_

#endif
