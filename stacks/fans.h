#pragma once

// Every kind of fanned stack, for the code that creates them.
#include "stacks/h_stack_bckwrd_norm.h"
#include "stacks/h_stack_bckwrd_rev.h"
#include "stacks/h_stack_fwd_norm.h"
#include "stacks/h_stack_fwd_rev.h"
#include "stacks/h_stack_sweep3.h"
#include "stacks/v_stack_bckwrd_norm.h"
#include "stacks/v_stack_bckwrd_rev.h"
#include "stacks/v_stack_fwd_norm.h"
#include "stacks/v_stack_fwd_rev.h"
