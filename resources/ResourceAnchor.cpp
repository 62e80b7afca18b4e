// The resource library's own translation unit: the bundle itself is generated
// by the build and linked as object files, and a static library needs a source.
namespace nimbrel::resources {
int anchor = 0;
}
