/*
 * A fake banner library for the tests: it writes down every call with its arguments, can be
 * told to refuse one entry point, and keeps the callbacks it was handed so that a test can
 * raise them. Built in C, against the interface header alone.
 */
#ifndef QUELLMOOR_FAKE_ADVERT_H
#define QUELLMOOR_FAKE_ADVERT_H

#include "ads/advert.h"

#ifdef __cplusplus
extern "C" {
#endif

#define FAKE_ADVERT_MAX_CALLS 256
#define FAKE_ADVERT_MAX_ARGS 6

typedef struct fake_advert_call {
    char Name[32];
    int64_t Args[FAKE_ADVERT_MAX_ARGS];
    int ArgCount;
} fake_advert_call;

typedef struct fake_advert {
    /* Set by the test. */
    char Refuse[32];        /* the entry point that answers 0, if any */
    uint32_t StatusWord;    /* what _GetStatus answers once started */
    uint32_t ConnectAnswer; /* what _IsConnectOkay answers */
    uint32_t PaintColour;   /* the premultiplied ARGB pixel _Paint fills with */
    /* Written by the library. */
    int Started;
    int CallCount;
    fake_advert_call Calls[FAKE_ADVERT_MAX_CALLS];
    advert_callback* Callbacks[3]; /* repaint, network, counted */
    void* Controls[3];
    int HandleIsOwn;         /* _Startup was handed this library's own handle */
    int ContextAsDocumented; /* at _Startup: Word pointed to a 0, Second was 0 */
    advert_context* Context; /* the context of the first call */
    int ContextChanged;      /* some call came with another context than the first */
} fake_advert;

/* The state of this copy of the library. */
typedef fake_advert* fake_advert_state(void);

#ifdef __cplusplus
}
#endif

#endif
