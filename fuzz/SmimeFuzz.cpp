// Feeds the reader of encrypted messages with damaged ones, and holds what it accepts against libcrypto's own
// reader. The first byte of an input chooses the form; the seeds are made anew in every run.

#include "Pieces.h"
#include "smime/EncryptedMessage.h"
#include "smime/KeyOpener.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <openssl/err.h>
#include <openssl/pem.h>
#include <random>
#include <string>
#include <vector>

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t *data, std::size_t size, std::size_t maximum);

namespace {

// A toy of 512 bits: the fuzzer has no time for more.
constexpr char toyKey[] = "-----BEGIN RSA PRIVATE KEY-----\n"
                          "MIIBOgIBAAJBAN37Go0d9lU9u3Zwtw/R+NAShoh6FgUqJrg4IKJSE78THovcdgVw\n"
                          "qgcpz9Ow2821LYbIoxnPYrQuUXFS6pcymSsCAwEAAQJAcbt4DRlu3pm0dKingnmI\n"
                          "S8NSHpa+tYK1N+m5/rCi4WBMHTH+jB8t3qB+ZHvxAjbK5rhYUY7b2xKNrUtzRj8x\n"
                          "UQIhAO7vJrRj+orQRachyYL/FSx0T1E3SgIPBIBdqGjNY0OXAiEA7dX3N+TYQjXS\n"
                          "NEapUlNUn9qoDBxBqk8lU/uUqtqMeY0CIQCyfKpgJTObENyHboD3P5BUpgo+dFvv\n"
                          "z8IgFlbg+1UEvwIgVCdSSzexAXRzxUV/Yf7UQZ+nuGlDHtTUW2v4RaAA9n0CIDhi\n"
                          "W8aXEVY68cpEEbnxZJ8OJcXjowFlFvdHw5UVkdnf\n"
                          "-----END RSA PRIVATE KEY-----\n";

constexpr std::uint8_t smimeForm = 1;

struct FreeMessage {
    void operator()(PKCS7 *message) const { PKCS7_free(message); }
};
using Message = std::unique_ptr<PKCS7, FreeMessage>;

PrivateKey makeKey()
{
    const CryptoHandle<BIO> text(BIO_new_mem_buf(toyKey, -1));
    return {CryptoHandle<EVP_PKEY>(PEM_read_bio_PrivateKey(text.get(), nullptr, nullptr, nullptr)), "key"};
}

const PrivateKey &key()
{
    static const PrivateKey made = makeKey();
    return made;
}

CryptoHandle<X509> makeCertificate()
{
    CryptoHandle<X509> certificate(X509_new());
    ASN1_INTEGER_set(X509_get_serialNumber(certificate.get()), 7);
    X509_set_pubkey(certificate.get(), key().handle.get());
    return certificate;
}

Input takeAll(BIO *memory)
{
    char *bytes = nullptr;
    const long size = BIO_get_mem_data(memory, &bytes);
    return {bytes, bytes + size};
}

Input makeSeed(std::uint8_t form, int flags, const EVP_CIPHER *cipher, const std::string &content)
{
    const CryptoHandle<X509> certificate = makeCertificate();
    STACK_OF(X509) *const recipients = sk_X509_new_null();
    sk_X509_push(recipients, certificate.get());
    const CryptoHandle<BIO> plain(BIO_new_mem_buf(content.data(), static_cast<int>(content.size())));
    const Message message(PKCS7_encrypt(recipients, plain.get(), cipher, flags | PKCS7_BINARY));
    const CryptoHandle<BIO> out(BIO_new(BIO_s_mem()));
    if (form == smimeForm)
        SMIME_write_PKCS7(out.get(), message.get(), plain.get(), flags | PKCS7_BINARY);
    else
        i2d_PKCS7_bio_stream(out.get(), message.get(), plain.get(), flags | PKCS7_BINARY);
    sk_X509_free(recipients);
    Input seed{form};
    std::ranges::copy(takeAll(out.get()), std::back_inserter(seed));
    return seed;
}

bool decrypt(const Input &input, Input &content, Fault &fault)
{
    const bool isSmime = input.front() % 2 == smimeForm;
    Pieces source(Bytes(input).subspan(1));
    KeyOpener opener(key(), nullptr, KeyOpener::Scope::All);
    Collected output;
    const bool isDone =
        decryptMessage(source, isSmime ? MessageForm::Smime : MessageForm::Der, opener, output, fault);
    content.swap(output.all);
    return isDone;
}

const std::vector<Input> &seeds()
{
    static const std::vector<Input> made = [] {
        std::vector<Input> all;
        for (const std::uint8_t form : {std::uint8_t{0}, smimeForm})
            for (const int flags : {0, PKCS7_STREAM})
                for (const EVP_CIPHER *const cipher :
                     {EVP_aes_256_cbc(), EVP_des_ede3_cbc(), EVP_aes_128_cfb()})
                    for (const std::size_t size : {1U, 40U, 5000U})
                        all.push_back(makeSeed(form, flags, cipher, std::string(size, 'x')));
        // Seeds that the reader does not take would lead nowhere.
        for (const Input &seed : all) {
            Input content;
            if (Fault fault; !decrypt(seed, content, fault)) std::abort();
        }
        return all;
    }();
    return made;
}

/// What libcrypto makes of a binary message; false: nothing.
bool readWithLibrary(Bytes bytes, Input &content)
{
    const CryptoHandle<BIO> in(BIO_new_mem_buf(bytes.data(), static_cast<int>(bytes.size())));
    const Message message(d2i_PKCS7_bio(in.get(), nullptr));
    const CryptoHandle<BIO> out(BIO_new(BIO_s_mem()));
    if (!message || PKCS7_decrypt(message.get(), key().handle.get(), nullptr, out.get(), 0) != 1)
        return false;
    content = takeAll(out.get());
    return true;
}

} // namespace

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t *data, std::size_t size, std::size_t maximum,
                                               unsigned seed)
{
    std::minstd_rand random(seed);
    if (size < 16 || random() % 64 == 0) {
        const Input &fresh = seeds()[random() % seeds().size()];
        if (fresh.size() > maximum) return LLVMFuzzerMutate(data, size, maximum);
        std::ranges::copy(fresh, data);
        size = fresh.size();
    }
    return LLVMFuzzerMutate(data, size, maximum);
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size == 0) return 0;
    const Input input(data, data + size);
    Input content;
    Fault fault;
    const bool isDone = decrypt(input, content, fault);
    if (isDone == fault.isSet() || fault.predicate().find('\n') != std::string::npos) std::abort();

    Input expected;
    const bool isBinary = input.front() % 2 != smimeForm;
    const Bytes message = Bytes(input).subspan(1);
    if (isDone && isBinary && readWithLibrary(message, expected) && content != expected) std::abort();
    ERR_clear_error();
    return 0;
}
