#ifndef NODRIN_JOINTFILE_H
#define NODRIN_JOINTFILE_H

// Checked readers for the elements of a joint file (JointFile), throwing FileError with the element's place.

#include <cstddef>
#include <string>

class XMLBlock;
class BaseSteel;
class BoltSteel;
class Bolt;
class Profile;
struct NumberRange;

// What the element readers of a joint file need from a block: the children and texts a part
// cannot do without, its numbers and its catalogue records. Whatever is missing or unknown
// throws a FileError whose message names the element and its place in the file, for example
// "Profil 'IPE999' ist nicht im Katalog (joint/beam1/profile)".
namespace JointFile {

// Where the block sits in the file: "joint/model[2]/endplate1" (a position in brackets, counted
// from 1, only where the parent holds more than one element of that name).
std::string path(const XMLBlock* block);

// The child element; throws "Element '<name>' fehlt (<path>/<name>)".
XMLBlock* child(const XMLBlock* block, const char* name);

// The text of the tag; throws when the tag is missing or holds no text.
std::string text(const XMLBlock* block, const char* tag);

// The number of the tag; a missing tag reads as 0, a tag holding text is refused. An integer
// may be written as a real of whole value ("2.0", "12e3"); any other real is refused.
double real(const XMLBlock* block, const char* tag);
int integer(const XMLBlock* block, const char* tag);
// The number of the tag within the range; a value outside is refused, and so is a missing tag
// where 0 lies outside.
double real(const XMLBlock* block, const char* tag, const NumberRange& range);

// Catalogue records named by a text tag; an unknown name is refused.
BaseSteel const* baseSteel(const XMLBlock* block, const char* tag = "material");
BoltSteel const* boltSteel(const XMLBlock* block, const char* tag = "material");
Bolt const* bolt(const XMLBlock* block, const char* tag = "bolt");
Profile const* profile(const XMLBlock* block, const char* tag = "profile");

// A text of the file as it may be shown in a message: at most a line's worth of it.
std::string quote(const std::string& text);

// Refuses the first text of the tree, in file order, that is longer than maxTextLength (base/NumberRange.h):
// "Text mit 260000 Zeichen ist laenger als 200 Zeichen (joint/model[2]/name)".
void checkTexts(const XMLBlock* block);

}  // namespace JointFile

#endif
