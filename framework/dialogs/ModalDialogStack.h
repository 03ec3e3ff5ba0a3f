// The dialogs that run modally, the innermost on top; one stack for the process.
#pragma once

class DialogFrame;
class ObjectList;

class ModalDialogStack {
public:
    DialogFrame* top() const;
    void push(DialogFrame* dialog);
    // Takes the dialog out wherever it stands; nothing when it is not there.
    void remove(DialogFrame* dialog);

private:
    ObjectList* list_ = nullptr;
};

ModalDialogStack& modalDialogStack();
