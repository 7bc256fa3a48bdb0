// A stand-in for libvlccore.dll: the binding only loads it first.
extern "C" __declspec(dllexport) int velton_fake_core();
int velton_fake_core() {
  return 1;
}
