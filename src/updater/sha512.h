// A running SHA-512 whose digest is written in standard base64 with "=" padding, as manifests give it.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include <openssl/evp.h>

namespace tessaron {

class Sha512 {
 public:
  Sha512() : context_(EVP_MD_CTX_new()) { EVP_DigestInit_ex(context_.get(), EVP_sha512(), nullptr); }
  void update(const std::uint8_t* data, std::size_t length) { EVP_DigestUpdate(context_.get(), data, length); }
  // 88 characters.
  std::string finish_base64() {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    EVP_DigestFinal_ex(context_.get(), digest, &length);
    std::string text(4 * ((length + 2) / 3) + 1, '\0');
    const int written = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()), digest, int(length));
    text.resize(std::size_t(written));
    return text;
  }

 private:
  struct Deleter {
    void operator()(EVP_MD_CTX* context) const { EVP_MD_CTX_free(context); }
  };
  std::unique_ptr<EVP_MD_CTX, Deleter> context_;
};

}  // namespace tessaron
