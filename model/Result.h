#ifndef NODRIN_RESULT_H
#define NODRIN_RESULT_H

// The result item "Ergebnis" of a model variant (Result).

#include "model/Component.h"

class BaseModel;

// The result item "Ergebnis" of a model variant; red when a proof of the variant fails.
class Result : public Component {
    FXDECLARE(Result)
protected:
    Result() {}

public:
    explicit Result(BaseModel* model);
    BaseModel* model() const { return variant; }

private:
    BaseModel* variant = nullptr;  // not owned
};

#endif
