#ifndef NODRIN_ERRORITEM_H
#define NODRIN_ERRORITEM_H

// The error list item of a model variant (ErrorItem).

#include "model/Component.h"

class BaseModel;

// The item of a model variant that lists its errors and warnings.
class ErrorItem : public Component {
    FXDECLARE(ErrorItem)
protected:
    ErrorItem() {}

public:
    explicit ErrorItem(BaseModel* model);
    Outline details() const override;

private:
    BaseModel* variant = nullptr;  // not owned
};

#endif
