/*
 * Wraps libzip for reading: OpenZip yields an archive handle, ZipEntry describes an entry by
 * index, and OpenZipEntry, ReadZipEntry and CloseZipEntry stream its data. The handles travel as
 * untyped native pointers that are cast back here. Failures become Error values carrying libzip's
 * message, taken from the archive, the open entry or a bare code, depending on what exists at that
 * point.
 */
#include <sys/stat.h>
#include <zip.h>

#include "base/strings.h"
#include "platform/zip_reader.h"

namespace velton::platform {

namespace {

zip_t* za(const ZipArchive& a) {
  return static_cast<zip_t*>(a.native);
}

Error archiveError(zip_t* z) {
  return MakeError(Sprintf("zip: %s", zip_strerror(z)));
}

}  // namespace

Result<ZipArchive> OpenZip(const std::string& path) {
  int code = 0;
  // With ZIP_CHECKCONS an archive that fails libzip's extra consistency checks is refused at
  // opening.
  zip_t* z = zip_open(path.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &code);
  if (z == nullptr) {
    zip_error_t err;
    zip_error_init_with_code(&err, code);
    Error e = MakeError(Sprintf("zip: %s: %s", path.c_str(), zip_error_strerror(&err)));
    zip_error_fini(&err);
    return {ZipArchive{}, e};
  }
  return {ZipArchive{z}, NoError()};
}

void CloseZip(ZipArchive& archive) {
  // The archive was opened read-only, so there is nothing to write back and discarding is enough;
  // clearing native makes a second close do nothing.
  if (archive.native != nullptr) zip_discard(za(archive));
  archive.native = nullptr;
}

int64_t ZipEntryCount(const ZipArchive& archive) {
  return zip_get_num_entries(za(archive), 0);
}

Result<ZipEntryInfo> ZipEntry(const ZipArchive& archive, int64_t index) {
  zip_stat_t st;
  zip_stat_init(&st);
  if (zip_stat_index(za(archive), static_cast<zip_uint64_t>(index), ZIP_FL_ENC_GUESS, &st) != 0)
    return {{}, archiveError(za(archive))};
  ZipEntryInfo info;
  // libzip sets a valid bit for each field it could fill; the others keep ZipEntryInfo's defaults.
  if ((st.valid & ZIP_STAT_NAME) != 0 && st.name != nullptr) info.Name = st.name;
  if ((st.valid & ZIP_STAT_SIZE) != 0) info.Size = st.size;
  if ((st.valid & ZIP_STAT_COMP_SIZE) != 0) info.CompressedSize = st.comp_size;
  info.Directory = !info.Name.empty() && info.Name.back() == '/';
  zip_uint8_t opsys = 0;
  zip_uint32_t attributes = 0;
  if (zip_file_get_external_attributes(za(archive), static_cast<zip_uint64_t>(index), 0, &opsys,
                                       &attributes) == 0 &&
      opsys == ZIP_OPSYS_UNIX) {
    // Unix archivers keep the file mode in the upper 16 bits: 0xA1FF0000 gives 0xA1FF, octal
    // 120777, a symbolic link.
    const mode_t mode = static_cast<mode_t>(attributes >> 16);
    if (S_ISLNK(mode)) info.Link = true;
    if (S_ISCHR(mode) || S_ISBLK(mode) || S_ISFIFO(mode) || S_ISSOCK(mode)) info.Special = true;
    if (S_ISDIR(mode)) info.Directory = true;
  }
  return {info, NoError()};
}

Result<ZipEntryReader> OpenZipEntry(const ZipArchive& archive, int64_t index) {
  zip_file_t* f = zip_fopen_index(za(archive), static_cast<zip_uint64_t>(index), 0);
  if (f == nullptr) return {{}, archiveError(za(archive))};
  return {ZipEntryReader{f}, NoError()};
}

Result<size_t> ReadZipEntry(ZipEntryReader& reader, char* buffer, size_t size) {
  auto* f = static_cast<zip_file_t*>(reader.native);
  const zip_int64_t n = zip_fread(f, buffer, size);
  if (n < 0) return {0, MakeError(Sprintf("zip: %s", zip_file_strerror(f)))};
  return {static_cast<size_t>(n), NoError()};
}

Error CloseZipEntry(ZipEntryReader& reader) {
  if (reader.native == nullptr) return NoError();
  // zip_fclose frees the handle whatever it returns, so native is cleared before rc is looked at
  // and the message comes from rc alone.
  const int rc = zip_fclose(static_cast<zip_file_t*>(reader.native));
  reader.native = nullptr;
  if (rc != 0) {
    zip_error_t err;
    zip_error_init_with_code(&err, rc);
    Error e = MakeError(Sprintf("zip: %s", zip_error_strerror(&err)));
    zip_error_fini(&err);
    return e;
  }
  return NoError();
}

}  // namespace velton::platform
