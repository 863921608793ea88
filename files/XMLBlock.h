#ifndef NODRIN_XMLBLOCK_H
#define NODRIN_XMLBLOCK_H

// The tagged element tree (XMLBlock) that joint files and the settings file are read into.

#include <list>
#include <ostream>
#include <string>
#include <vector>

// A named element of a joint or settings file: an ordered list of typed tags (name and value)
// and an ordered list of child blocks. A block owns its tag values and its children.
class XMLBlock {
public:
    // The value of one tag. A value can always be asked for every kind: a text is only
    // available from a text value, an integer reads as a real, anything else gives -1.
    class Value {
    public:
        Value() = default;
        Value(const Value&) = delete;
        Value& operator=(const Value&) = delete;
        virtual ~Value() = default;
        virtual const char* cTag() const = 0;
        virtual int iTag() const = 0;
        virtual double fTag() const = 0;
        // The tag's line in the file, "<name>value</name>" and a line end.
        virtual std::string prepareTag(const char* name) const = 0;
        // The value as text: a number as the file wrote it ("1.0" stays "1.0"), or as it is written.
        virtual std::string text() const = 0;
    };

    class CValue : public Value {
    public:
        explicit CValue(const char* text) : value(text ? text : "") {}
        explicit CValue(std::string text) : value(std::move(text)) {}
        const char* cTag() const override { return value.c_str(); }
        int iTag() const override { return -1; }
        double fTag() const override { return -1.0; }
        std::string prepareTag(const char* name) const override;
        std::string text() const override { return value; }

    private:
        std::string value;
    };

    class FValue : public Value {
    public:
        // source: the text of the file it was read from, if it was.
        explicit FValue(double value, std::string source = std::string()) : value(value), source(std::move(source)) {}
        const char* cTag() const override { return nullptr; }
        int iTag() const override { return -1; }
        double fTag() const override { return value; }
        std::string prepareTag(const char* name) const override;
        std::string text() const override;

    private:
        double value;
        std::string source;
    };

    class IValue : public Value {
    public:
        explicit IValue(int value, std::string source = std::string()) : value(value), source(std::move(source)) {}
        const char* cTag() const override { return nullptr; }
        int iTag() const override { return value; }
        double fTag() const override { return value; }
        std::string prepareTag(const char* name) const override;
        std::string text() const override;

    private:
        int value;
        std::string source;
    };

    explicit XMLBlock(const char* name);
    ~XMLBlock();
    XMLBlock(const XMLBlock&) = delete;
    XMLBlock& operator=(const XMLBlock&) = delete;

    const char* name() const { return blockName.c_str(); }
    XMLBlock* parent() const { return up; }

    // The block now belongs to this one and comes after the children it already has.
    void addChild(XMLBlock* block);
    // The first child of that name, or none.
    XMLBlock* child(const char* name) const;
    const std::list<XMLBlock*>& children() const { return kids; }
    // Removes the child and destroys it; a block that is not a child of this one is left alone.
    void deleteChild(XMLBlock* block);
    void deleteChild(const char* name);

    int tags() const { return static_cast<int>(tagNames.size()); }
    // Index of the tag, or -1.
    int tagNr(const char* name) const;
    const char* tagName(int index) const;
    bool existsTag(const char* name) const { return tagNr(name) != -1; }
    // Takes the value. A tag of that name stays as it is: the new value is then destroyed
    // and the result is false.
    bool addTag(const char* name, Value* value);
    // Replaces the value of the tag in its place, or adds the tag.
    void changeTag(const char* name, Value* value);
    // The last tag moves into the freed place.
    void deleteTag(int index);
    void deleteTag(const char* name);

    // A missing tag gives 0.0, 0 and none.
    double fTag(int index) const;
    double fTag(const char* name) const { return fTag(tagNr(name)); }
    int iTag(int index) const;
    int iTag(const char* name) const { return iTag(tagNr(name)); }
    const char* cTag(int index) const;
    const char* cTag(const char* name) const { return cTag(tagNr(name)); }
    // The tag's value as text, whatever its kind (a number as the file wrote it); empty when missing.
    std::string text(int index) const;
    std::string text(const char* name) const { return text(tagNr(name)); }

    // Writes the block as indented XML, depth tabs in front of its begin and end lines.
    void write(std::ostream& out, int depth) const;

private:
    const Value* value(int index) const;

    std::string blockName;
    std::vector<std::string> tagNames;
    std::vector<Value*> tagValues;  // parallel to tagNames, owned
    std::list<XMLBlock*> kids;      // owned
    XMLBlock* up = nullptr;
};

#endif
