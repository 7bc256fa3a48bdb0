/*
 * Decodes a picture held in memory through WIC, or reads no more than its size and kind. ProbeWic
 * and DecodeWic both start with a comScope, then let open build the chain from factory to stream,
 * decoder and first frame inside an opened. Declaration order matters: locals are destroyed in
 * reverse, so the WIC objects are released before the scope leaves COM. The stream reads the
 * caller's bytes in place, so they must stay valid until the call returns.
 */
#include "platform/win32/wic.h"

#include <wincodec.h>

#include <limits>

#include "base/strings.h"

namespace velton::platform {

namespace {

// COM on the calling thread for the length of one call: the UI thread has
// its apartment already, a worker gets a multithreaded one. WIC's objects
// serve either.
struct comScope {
  bool owned = false;
  comScope() {
    const HRESULT hr = ::CoInitializeEx(nullptr, COINIT_MULTITHREADED);
    // On a thread that already has a single-threaded apartment the call fails with
    // RPC_E_CHANGED_MODE. COM is usable there all the same, but that failure must not be balanced,
    // so owned stays false.
    owned = SUCCEEDED(hr);  // S_FALSE too: every successful call is balanced
  }
  ~comScope() {
    if (owned) ::CoUninitialize();
  }
  comScope(const comScope&) = delete;
  comScope& operator=(const comScope&) = delete;
};

// Owns one COM reference and releases it on destruction. Copying is deleted because two holders
// would release the same reference twice.
template <typename T>
struct com {
  T* p = nullptr;
  com() = default;
  com(const com&) = delete;
  com& operator=(const com&) = delete;
  ~com() {
    if (p != nullptr) p->Release();
  }
  // For out parameters of a holder that is still empty: the pointer is overwritten without a
  // Release.
  T** put() { return &p; }
  T* operator->() const { return p; }
};

Error failed(const char* step, HRESULT hr) {
  return MakeError(Sprintf("picture: %s failed (0x%08lx)", step, static_cast<unsigned long>(hr)));
}

// The decoder of the bytes' first frame, the bytes read in place.
struct opened {
  com<IWICImagingFactory> factory;
  com<IWICStream> stream;
  com<IWICBitmapDecoder> decoder;
  com<IWICBitmapFrameDecode> frame;
  GUID container{};
  UINT width = 0, height = 0;
};

// Fills o step by step and stops at the first failure; whatever was created by then is released by
// o's destructor. On success both sides are at least 1.
Error open(std::string_view bytes, opened& o) {
  // InitializeFromMemory takes a 32-bit length, so a longer view would be cut by the cast below.
  if (bytes.empty() || bytes.size() > std::numeric_limits<DWORD>::max()) {
    return MakeError("picture: no data");
  }
  HRESULT hr = ::CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER,
                                  IID_PPV_ARGS(o.factory.put()));
  if (FAILED(hr)) return failed("imaging component", hr);
  hr = o.factory->CreateStream(o.stream.put());
  if (SUCCEEDED(hr)) {
    hr = o.stream->InitializeFromMemory(reinterpret_cast<BYTE*>(const_cast<char*>(bytes.data())),
                                        static_cast<DWORD>(bytes.size()));
  }
  if (FAILED(hr)) return failed("stream", hr);
  hr = o.factory->CreateDecoderFromStream(o.stream.p, nullptr, WICDecodeMetadataCacheOnDemand,
                                          o.decoder.put());
  if (FAILED(hr)) return failed("decoder", hr);
  if (FAILED(hr = o.decoder->GetContainerFormat(&o.container))) return failed("format", hr);
  if (FAILED(hr = o.decoder->GetFrame(0, o.frame.put()))) return failed("frame", hr);
  if (FAILED(hr = o.frame->GetSize(&o.width, &o.height))) return failed("size", hr);
  if (o.width == 0 || o.height == 0) return MakeError("picture: empty");
  return NoError();
}

}  // namespace

// The three outputs are written only on success; on false they keep the caller's values.
bool ProbeWic(std::string_view bytes, int& width, int& height, bool& png) {
  comScope scope;
  opened o;
  if (open(bytes, o)) return false;
  if (o.width > static_cast<UINT>(std::numeric_limits<int>::max()) ||
      o.height > static_cast<UINT>(std::numeric_limits<int>::max())) {
    return false;
  }
  width = static_cast<int>(o.width);
  height = static_cast<int>(o.height);
  png = o.container == GUID_ContainerFormatPng;
  return true;
}

Result<WicPicture> DecodeWic(std::string_view bytes, WicLayout layout, bool pngOnly, int maxSide) {
  comScope scope;
  opened o;
  if (Error err = open(bytes, o)) return {{}, err};
  if (pngOnly && o.container != GUID_ContainerFormatPng) {
    return {{}, MakeError("picture: not a PNG")};
  }
  // A maxSide of zero or less gives a limit of 0, which refuses every picture, since open has
  // already ruled out empty sides.
  const UINT limit = maxSide > 0 ? static_cast<UINT>(maxSide) : 0;
  // The buffer's size is a 32-bit count for the system, whatever maxSide.
  const uint64_t size = uint64_t{o.width} * o.height * 4;
  if (o.width > limit || o.height > limit || size > std::numeric_limits<INT>::max()) {
    return {{}, MakeError(Sprintf("picture: %ux%u is larger than allowed", o.width, o.height))};
  }
  com<IWICFormatConverter> converter;
  HRESULT hr = o.factory->CreateFormatConverter(converter.put());
  const WICPixelFormatGUID& target = layout == WicLayout::StraightRGBA
                                         ? GUID_WICPixelFormat32bppRGBA
                                         : GUID_WICPixelFormat32bppPBGRA;
  if (SUCCEEDED(hr)) {
    hr = converter->Initialize(o.frame.p, target, WICBitmapDitherTypeNone, nullptr, 0.0,
                               WICBitmapPaletteTypeCustom);
  }
  if (FAILED(hr)) return {{}, failed("conversion", hr)};
  WicPicture out;
  out.Width = static_cast<int>(o.width);
  out.Height = static_cast<int>(o.height);
  out.Bytes.resize(static_cast<size_t>(size));
  // WIC decodes lazily, so damaged pixel data may show up first here. The stride of width * 4
  // leaves no padding between rows.
  hr = converter->CopyPixels(nullptr, o.width * 4, static_cast<UINT>(size), out.Bytes.data());
  if (FAILED(hr)) return {{}, failed("decoding", hr)};
  return {std::move(out), NoError()};
}

}  // namespace velton::platform
