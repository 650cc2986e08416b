CMakeFiles/tictactoe.dir/src/main.cpp.o: /work/main/src/main.cpp \
 /usr/include/stdc-predef.h /work/main/src/main.h \
 /usr/include/wx-3.2/wx/wxprec.h /usr/include/wx-3.2/wx/defs.h \
 /usr/include/wx-3.2/wx/platform.h /usr/include/wx-3.2/wx/compiler.h \
 /usr/lib/x86_64-linux-gnu/wx/include/gtk3-unicode-3.2/wx/setup.h \
 /usr/include/wx-3.2/wx/chkconf.h /usr/include/wx-3.2/wx/gtk/chkconf.h \
 /usr/include/wx-3.2/wx/unix/chkconf.h /usr/include/wx-3.2/wx/version.h \
 /usr/include/wx-3.2/wx/cpp.h /usr/include/wx-3.2/wx/dlimpexp.h \
 /usr/lib/gcc/x86_64-linux-gnu/12/include/stddef.h \
 /usr/include/wx-3.2/wx/types.h /usr/include/x86_64-linux-gnu/sys/types.h \
 /usr/include/features.h /usr/include/features-time64.h \
 /usr/include/x86_64-linux-gnu/bits/wordsize.h \
 /usr/include/x86_64-linux-gnu/bits/timesize.h \
 /usr/include/x86_64-linux-gnu/sys/cdefs.h \
 /usr/include/x86_64-linux-gnu/bits/long-double.h \
 /usr/include/x86_64-linux-gnu/gnu/stubs.h \
 /usr/include/x86_64-linux-gnu/gnu/stubs-64.h \
 /usr/include/x86_64-linux-gnu/bits/types.h \
 /usr/include/x86_64-linux-gnu/bits/typesizes.h \
 /usr/include/x86_64-linux-gnu/bits/time64.h \
 /usr/include/x86_64-linux-gnu/bits/types/clock_t.h \
 /usr/include/x86_64-linux-gnu/bits/types/clockid_t.h \
 /usr/include/x86_64-linux-gnu/bits/types/time_t.h \
 /usr/include/x86_64-linux-gnu/bits/types/timer_t.h \
 /usr/include/x86_64-linux-gnu/bits/stdint-intn.h /usr/include/endian.h \
 /usr/include/x86_64-linux-gnu/bits/endian.h \
 /usr/include/x86_64-linux-gnu/bits/endianness.h \
 /usr/include/x86_64-linux-gnu/bits/byteswap.h \
 /usr/include/x86_64-linux-gnu/bits/uintn-identity.h \
 /usr/include/x86_64-linux-gnu/sys/select.h \
 /usr/include/x86_64-linux-gnu/bits/select.h \
 /usr/include/x86_64-linux-gnu/bits/types/sigset_t.h \
 /usr/include/x86_64-linux-gnu/bits/types/__sigset_t.h \
 /usr/include/x86_64-linux-gnu/bits/types/struct_timeval.h \
 /usr/include/x86_64-linux-gnu/bits/types/struct_timespec.h \
 /usr/include/x86_64-linux-gnu/bits/pthreadtypes.h \
 /usr/include/x86_64-linux-gnu/bits/thread-shared-types.h \
 /usr/include/x86_64-linux-gnu/bits/pthreadtypes-arch.h \
 /usr/include/x86_64-linux-gnu/bits/atomic_wide_counter.h \
 /usr/include/x86_64-linux-gnu/bits/struct_mutex.h \
 /usr/include/x86_64-linux-gnu/bits/struct_rwlock.h \
 /usr/include/wx-3.2/wx/debug.h /usr/include/assert.h \
 /usr/lib/gcc/x86_64-linux-gnu/12/include/limits.h \
 /usr/lib/gcc/x86_64-linux-gnu/12/include/syslimits.h \
 /usr/include/limits.h \
 /usr/include/x86_64-linux-gnu/bits/libc-header-start.h \
 /usr/include/x86_64-linux-gnu/bits/posix1_lim.h \
 /usr/include/x86_64-linux-gnu/bits/local_lim.h \
 /usr/include/linux/limits.h \
 /usr/include/x86_64-linux-gnu/bits/pthread_stack_min-dynamic.h \
 /usr/include/x86_64-linux-gnu/bits/posix2_lim.h \
 /usr/include/x86_64-linux-gnu/bits/xopen_lim.h \
 /usr/include/x86_64-linux-gnu/bits/uio_lim.h \
 /usr/include/wx-3.2/wx/chartype.h /usr/include/wchar.h \
 /usr/include/x86_64-linux-gnu/bits/floatn.h \
 /usr/include/x86_64-linux-gnu/bits/floatn-common.h \
 /usr/lib/gcc/x86_64-linux-gnu/12/include/stdarg.h \
 /usr/include/x86_64-linux-gnu/bits/wchar.h \
 /usr/include/x86_64-linux-gnu/bits/types/wint_t.h \
 /usr/include/x86_64-linux-gnu/bits/types/mbstate_t.h \
 /usr/include/x86_64-linux-gnu/bits/types/__mbstate_t.h \
 /usr/include/x86_64-linux-gnu/bits/types/__FILE.h \
 /usr/include/x86_64-linux-gnu/bits/types/FILE.h \
 /usr/include/x86_64-linux-gnu/bits/types/locale_t.h \
 /usr/include/x86_64-linux-gnu/bits/types/__locale_t.h \
 /usr/include/wx-3.2/wx/features.h /usr/include/wx-3.2/wx/wx.h \
 /usr/include/wx-3.2/wx/object.h /usr/include/wx-3.2/wx/memory.h \
 /usr/include/wx-3.2/wx/string.h /usr/include/string.h \
 /usr/include/strings.h /usr/include/stdio.h \
 /usr/include/x86_64-linux-gnu/bits/types/__fpos_t.h \
 /usr/include/x86_64-linux-gnu/bits/types/__fpos64_t.h \
 /usr/include/x86_64-linux-gnu/bits/types/struct_FILE.h \
 /usr/include/x86_64-linux-gnu/bits/types/cookie_io_functions_t.h \
 /usr/include/x86_64-linux-gnu/bits/stdio_lim.h \
 /usr/include/x86_64-linux-gnu/bits/stdio.h /usr/include/c++/12/stdlib.h \
 /usr/include/c++/12/cstdlib \
 /usr/include/x86_64-linux-gnu/c++/12/bits/c++config.h \
 /usr/include/x86_64-linux-gnu/c++/12/bits/os_defines.h \
 /usr/include/x86_64-linux-gnu/c++/12/bits/cpu_defines.h \
 /usr/include/c++/12/pstl/pstl_config.h /usr/include/stdlib.h \
 /usr/include/x86_64-linux-gnu/bits/waitflags.h \
 /usr/include/x86_64-linux-gnu/bits/waitstatus.h /usr/include/alloca.h \
 /usr/include/x86_64-linux-gnu/bits/stdlib-bsearch.h \
 /usr/include/x86_64-linux-gnu/bits/stdlib-float.h \
 /usr/include/c++/12/bits/std_abs.h /usr/include/wx-3.2/wx/wxcrtbase.h \
 /usr/include/ctype.h /usr/include/wctype.h \
 /usr/include/x86_64-linux-gnu/bits/wctype-wchar.h /usr/include/time.h \
 /usr/include/x86_64-linux-gnu/bits/time.h \
 /usr/include/x86_64-linux-gnu/bits/timex.h \
 /usr/include/x86_64-linux-gnu/bits/types/struct_tm.h \
 /usr/include/x86_64-linux-gnu/bits/types/struct_itimerspec.h \
 /usr/include/wx-3.2/wx/strvararg.h /usr/include/wx-3.2/wx/strconv.h \
 /usr/include/wx-3.2/wx/buffer.h /usr/include/wx-3.2/wx/fontenc.h \
 /usr/include/wx-3.2/wx/unichar.h /usr/include/wx-3.2/wx/stringimpl.h \
 /usr/include/wx-3.2/wx/beforestd.h /usr/include/c++/12/string \
 /usr/include/c++/12/bits/stringfwd.h \
 /usr/include/c++/12/bits/memoryfwd.h \
 /usr/include/c++/12/bits/char_traits.h \
 /usr/include/c++/12/bits/postypes.h /usr/include/c++/12/cwchar \
 /usr/include/c++/12/type_traits /usr/include/c++/12/cstdint \
 /usr/lib/gcc/x86_64-linux-gnu/12/include/stdint.h /usr/include/stdint.h \
 /usr/include/x86_64-linux-gnu/bits/stdint-uintn.h \
 /usr/include/c++/12/bits/allocator.h \
 /usr/include/x86_64-linux-gnu/c++/12/bits/c++allocator.h \
 /usr/include/c++/12/bits/new_allocator.h /usr/include/c++/12/new \
 /usr/include/c++/12/bits/exception.h \
 /usr/include/c++/12/bits/functexcept.h \
 /usr/include/c++/12/bits/exception_defines.h \
 /usr/include/c++/12/bits/move.h \
 /usr/include/c++/12/bits/cpp_type_traits.h \
 /usr/include/c++/12/bits/localefwd.h \
 /usr/include/x86_64-linux-gnu/c++/12/bits/c++locale.h \
 /usr/include/c++/12/clocale /usr/include/locale.h \
 /usr/include/x86_64-linux-gnu/bits/locale.h /usr/include/c++/12/iosfwd \
 /usr/include/c++/12/cctype /usr/include/c++/12/bits/ostream_insert.h \
 /usr/include/c++/12/bits/cxxabi_forced.h \
 /usr/include/c++/12/bits/stl_iterator_base_types.h \
 /usr/include/c++/12/bits/stl_iterator_base_funcs.h \
 /usr/include/c++/12/bits/concept_check.h \
 /usr/include/c++/12/debug/assertions.h \
 /usr/include/c++/12/bits/stl_iterator.h \
 /usr/include/c++/12/ext/type_traits.h \
 /usr/include/c++/12/bits/ptr_traits.h \
 /usr/include/c++/12/bits/stl_function.h \
 /usr/include/c++/12/backward/binders.h \
 /usr/include/c++/12/ext/numeric_traits.h \
 /usr/include/c++/12/bits/stl_algobase.h \
 /usr/include/c++/12/bits/stl_pair.h /usr/include/c++/12/bits/utility.h \
 /usr/include/c++/12/debug/debug.h \
 /usr/include/c++/12/bits/predefined_ops.h \
 /usr/include/c++/12/bits/refwrap.h /usr/include/c++/12/bits/invoke.h \
 /usr/include/c++/12/bits/range_access.h \
 /usr/include/c++/12/initializer_list \
 /usr/include/c++/12/bits/basic_string.h \
 /usr/include/c++/12/ext/alloc_traits.h \
 /usr/include/c++/12/bits/alloc_traits.h \
 /usr/include/c++/12/bits/stl_construct.h /usr/include/c++/12/string_view \
 /usr/include/c++/12/bits/functional_hash.h \
 /usr/include/c++/12/bits/hash_bytes.h \
 /usr/include/c++/12/bits/string_view.tcc \
 /usr/include/c++/12/ext/string_conversions.h /usr/include/c++/12/cstdio \
 /usr/include/c++/12/cerrno /usr/include/errno.h \
 /usr/include/x86_64-linux-gnu/bits/errno.h /usr/include/linux/errno.h \
 /usr/include/x86_64-linux-gnu/asm/errno.h \
 /usr/include/asm-generic/errno.h /usr/include/asm-generic/errno-base.h \
 /usr/include/x86_64-linux-gnu/bits/types/error_t.h \
 /usr/include/c++/12/bits/charconv.h \
 /usr/include/c++/12/bits/basic_string.tcc \
 /usr/include/wx-3.2/wx/afterstd.h /usr/include/c++/12/algorithm \
 /usr/include/c++/12/bits/stl_algo.h \
 /usr/include/c++/12/bits/algorithmfwd.h \
 /usr/include/c++/12/bits/stl_heap.h \
 /usr/include/c++/12/bits/stl_tempbuf.h \
 /usr/include/c++/12/bits/uniform_int_dist.h \
 /usr/include/c++/12/pstl/glue_algorithm_defs.h \
 /usr/include/c++/12/pstl/execution_defs.h /usr/include/c++/12/utility \
 /usr/include/c++/12/bits/stl_relops.h /usr/include/wx-3.2/wx/stringops.h \
 /usr/include/c++/12/functional /usr/include/c++/12/tuple \
 /usr/include/c++/12/bits/uses_allocator.h \
 /usr/include/c++/12/bits/std_function.h /usr/include/c++/12/typeinfo \
 /usr/include/c++/12/unordered_map \
 /usr/include/c++/12/ext/aligned_buffer.h \
 /usr/include/c++/12/bits/hashtable.h \
 /usr/include/c++/12/bits/hashtable_policy.h \
 /usr/include/c++/12/bits/enable_special_members.h \
 /usr/include/c++/12/bits/node_handle.h \
 /usr/include/c++/12/bits/unordered_map.h \
 /usr/include/c++/12/bits/erase_if.h /usr/include/c++/12/vector \
 /usr/include/c++/12/bits/stl_uninitialized.h \
 /usr/include/c++/12/bits/stl_vector.h \
 /usr/include/c++/12/bits/stl_bvector.h \
 /usr/include/c++/12/bits/vector.tcc /usr/include/c++/12/array \
 /usr/include/c++/12/compare /usr/include/wx-3.2/wx/iosfwrap.h \
 /usr/include/wx-3.2/wx/msgout.h /usr/include/wx-3.2/wx/xti.h \
 /usr/include/wx-3.2/wx/rtti.h /usr/include/wx-3.2/wx/flags.h \
 /usr/include/wx-3.2/wx/xti2.h /usr/include/wx-3.2/wx/dynarray.h \
 /usr/include/wx-3.2/wx/vector.h /usr/include/wx-3.2/wx/scopeguard.h \
 /usr/include/wx-3.2/wx/except.h /usr/include/wx-3.2/wx/meta/movable.h \
 /usr/include/wx-3.2/wx/meta/pod.h /usr/include/wx-3.2/wx/meta/if.h \
 /usr/include/c++/12/iterator /usr/include/c++/12/bits/stream_iterator.h \
 /usr/include/c++/12/bits/streambuf_iterator.h \
 /usr/include/c++/12/streambuf /usr/include/c++/12/bits/ios_base.h \
 /usr/include/c++/12/ext/atomicity.h \
 /usr/include/x86_64-linux-gnu/c++/12/bits/gthr.h \
 /usr/include/x86_64-linux-gnu/c++/12/bits/gthr-default.h \
 /usr/include/pthread.h /usr/include/sched.h \
 /usr/include/x86_64-linux-gnu/bits/sched.h \
 /usr/include/x86_64-linux-gnu/bits/types/struct_sched_param.h \
 /usr/include/x86_64-linux-gnu/bits/cpu-set.h \
 /usr/include/x86_64-linux-gnu/bits/setjmp.h \
 /usr/include/x86_64-linux-gnu/bits/types/struct___jmp_buf_tag.h \
 /usr/include/x86_64-linux-gnu/c++/12/bits/atomic_word.h \
 /usr/include/x86_64-linux-gnu/sys/single_threaded.h \
 /usr/include/c++/12/bits/locale_classes.h \
 /usr/include/c++/12/bits/locale_classes.tcc \
 /usr/include/c++/12/system_error \
 /usr/include/x86_64-linux-gnu/c++/12/bits/error_constants.h \
 /usr/include/c++/12/stdexcept /usr/include/c++/12/exception \
 /usr/include/c++/12/bits/exception_ptr.h \
 /usr/include/c++/12/bits/cxxabi_init_exception.h \
 /usr/include/c++/12/bits/nested_exception.h \
 /usr/include/c++/12/bits/streambuf.tcc /usr/include/wx-3.2/wx/list.h \
 /usr/include/wx-3.2/wx/hash.h /usr/include/wx-3.2/wx/hashmap.h \
 /usr/include/wx-3.2/wx/wxcrt.h /usr/include/wx-3.2/wx/arrstr.h \
 /usr/include/wx-3.2/wx/intl.h /usr/include/wx-3.2/wx/localedefs.h \
 /usr/include/wx-3.2/wx/translation.h /usr/include/wx-3.2/wx/language.h \
 /usr/include/wx-3.2/wx/scopedptr.h \
 /usr/include/wx-3.2/wx/checkeddelete.h /usr/include/wx-3.2/wx/log.h \
 /usr/include/wx-3.2/wx/time.h /usr/include/wx-3.2/wx/longlong.h \
 /usr/include/c++/12/limits /usr/include/wx-3.2/wx/thread.h \
 /usr/include/wx-3.2/wx/generic/logg.h /usr/include/wx-3.2/wx/event.h \
 /usr/include/wx-3.2/wx/clntdata.h /usr/include/wx-3.2/wx/math.h \
 /usr/include/c++/12/math.h /usr/include/c++/12/cmath /usr/include/math.h \
 /usr/include/x86_64-linux-gnu/bits/math-vector.h \
 /usr/include/x86_64-linux-gnu/bits/libm-simd-decl-stubs.h \
 /usr/include/x86_64-linux-gnu/bits/flt-eval-method.h \
 /usr/include/x86_64-linux-gnu/bits/fp-logb.h \
 /usr/include/x86_64-linux-gnu/bits/fp-fast.h \
 /usr/include/x86_64-linux-gnu/bits/mathcalls-helper-functions.h \
 /usr/include/x86_64-linux-gnu/bits/mathcalls.h \
 /usr/include/x86_64-linux-gnu/bits/mathcalls-narrow.h \
 /usr/include/x86_64-linux-gnu/bits/iscanonical.h \
 /usr/include/c++/12/bits/specfun.h /usr/include/c++/12/tr1/gamma.tcc \
 /usr/include/c++/12/tr1/special_function_util.h \
 /usr/include/c++/12/tr1/bessel_function.tcc \
 /usr/include/c++/12/tr1/beta_function.tcc \
 /usr/include/c++/12/tr1/ell_integral.tcc \
 /usr/include/c++/12/tr1/exp_integral.tcc \
 /usr/include/c++/12/tr1/hypergeometric.tcc \
 /usr/include/c++/12/tr1/legendre_function.tcc \
 /usr/include/c++/12/tr1/modified_bessel_func.tcc \
 /usr/include/c++/12/tr1/poly_hermite.tcc \
 /usr/include/c++/12/tr1/poly_laguerre.tcc \
 /usr/include/c++/12/tr1/riemann_zeta.tcc /usr/include/wx-3.2/wx/gdicmn.h \
 /usr/include/wx-3.2/wx/cursor.h /usr/include/wx-3.2/wx/gdiobj.h \
 /usr/include/wx-3.2/wx/gtk/cursor.h /usr/include/wx-3.2/wx/utils.h \
 /usr/include/wx-3.2/wx/filefn.h /usr/include/x86_64-linux-gnu/sys/stat.h \
 /usr/include/x86_64-linux-gnu/bits/stat.h \
 /usr/include/x86_64-linux-gnu/bits/struct_stat.h \
 /usr/include/x86_64-linux-gnu/bits/statx.h /usr/include/linux/stat.h \
 /usr/include/linux/types.h /usr/include/x86_64-linux-gnu/asm/types.h \
 /usr/include/asm-generic/types.h /usr/include/asm-generic/int-ll64.h \
 /usr/include/x86_64-linux-gnu/asm/bitsperlong.h \
 /usr/include/asm-generic/bitsperlong.h /usr/include/linux/posix_types.h \
 /usr/include/linux/stddef.h \
 /usr/include/x86_64-linux-gnu/asm/posix_types.h \
 /usr/include/x86_64-linux-gnu/asm/posix_types_64.h \
 /usr/include/asm-generic/posix_types.h \
 /usr/include/x86_64-linux-gnu/bits/statx-generic.h \
 /usr/include/x86_64-linux-gnu/bits/types/struct_statx_timestamp.h \
 /usr/include/x86_64-linux-gnu/bits/types/struct_statx.h \
 /usr/include/unistd.h /usr/include/x86_64-linux-gnu/bits/posix_opt.h \
 /usr/include/x86_64-linux-gnu/bits/environments.h \
 /usr/include/x86_64-linux-gnu/bits/confname.h \
 /usr/include/x86_64-linux-gnu/bits/getopt_posix.h \
 /usr/include/x86_64-linux-gnu/bits/getopt_core.h \
 /usr/include/x86_64-linux-gnu/bits/unistd_ext.h \
 /usr/include/linux/close_range.h /usr/include/dirent.h \
 /usr/include/x86_64-linux-gnu/bits/dirent.h \
 /usr/include/x86_64-linux-gnu/bits/dirent_ext.h /usr/include/fcntl.h \
 /usr/include/x86_64-linux-gnu/bits/fcntl.h \
 /usr/include/x86_64-linux-gnu/bits/fcntl-linux.h \
 /usr/include/x86_64-linux-gnu/bits/types/struct_iovec.h \
 /usr/include/linux/falloc.h /usr/include/wx-3.2/wx/versioninfo.h \
 /usr/include/wx-3.2/wx/meta/implicitconversion.h \
 /usr/include/wx-3.2/wx/mousestate.h /usr/include/wx-3.2/wx/kbdstate.h \
 /usr/include/wx-3.2/wx/platinfo.h /usr/include/wx-3.2/wx/tracker.h \
 /usr/include/wx-3.2/wx/typeinfo.h /usr/include/wx-3.2/wx/any.h \
 /usr/include/wx-3.2/wx/datetime.h /usr/include/wx-3.2/wx/anystr.h \
 /usr/include/wx-3.2/wx/variant.h \
 /usr/include/wx-3.2/wx/meta/convertible.h \
 /usr/include/wx-3.2/wx/meta/removeref.h /usr/include/wx-3.2/wx/app.h \
 /usr/include/wx-3.2/wx/eventfilter.h /usr/include/wx-3.2/wx/build.h \
 /usr/include/wx-3.2/wx/cmdargs.h /usr/include/wx-3.2/wx/init.h \
 /usr/include/wx-3.2/wx/unix/app.h /usr/include/signal.h \
 /usr/include/x86_64-linux-gnu/bits/signum-generic.h \
 /usr/include/x86_64-linux-gnu/bits/signum-arch.h \
 /usr/include/x86_64-linux-gnu/bits/types/sig_atomic_t.h \
 /usr/include/x86_64-linux-gnu/bits/types/siginfo_t.h \
 /usr/include/x86_64-linux-gnu/bits/types/__sigval_t.h \
 /usr/include/x86_64-linux-gnu/bits/siginfo-arch.h \
 /usr/include/x86_64-linux-gnu/bits/siginfo-consts.h \
 /usr/include/x86_64-linux-gnu/bits/siginfo-consts-arch.h \
 /usr/include/x86_64-linux-gnu/bits/types/sigval_t.h \
 /usr/include/x86_64-linux-gnu/bits/types/sigevent_t.h \
 /usr/include/x86_64-linux-gnu/bits/sigevent-consts.h \
 /usr/include/x86_64-linux-gnu/bits/sigaction.h \
 /usr/include/x86_64-linux-gnu/bits/sigcontext.h \
 /usr/include/x86_64-linux-gnu/bits/types/stack_t.h \
 /usr/include/x86_64-linux-gnu/sys/ucontext.h \
 /usr/include/x86_64-linux-gnu/bits/sigstack.h \
 /usr/include/x86_64-linux-gnu/bits/sigstksz.h \
 /usr/include/x86_64-linux-gnu/bits/ss_flags.h \
 /usr/include/x86_64-linux-gnu/bits/types/struct_sigstack.h \
 /usr/include/x86_64-linux-gnu/bits/sigthread.h \
 /usr/include/x86_64-linux-gnu/bits/signal_ext.h \
 /usr/include/wx-3.2/wx/gtk/app.h /usr/include/wx-3.2/wx/stream.h \
 /usr/include/wx-3.2/wx/stopwatch.h /usr/include/wx-3.2/wx/timer.h \
 /usr/include/wx-3.2/wx/module.h /usr/include/wx-3.2/wx/wxcrtvararg.h \
 /usr/include/wx-3.2/wx/window.h /usr/include/wx-3.2/wx/font.h \
 /usr/include/wx-3.2/wx/gtk/font.h /usr/include/wx-3.2/wx/colour.h \
 /usr/include/wx-3.2/wx/gtk/colour.h /usr/include/wx-3.2/wx/region.h \
 /usr/include/wx-3.2/wx/gtk/region.h /usr/include/wx-3.2/wx/validate.h \
 /usr/include/wx-3.2/wx/windowid.h /usr/include/wx-3.2/wx/palette.h \
 /usr/include/wx-3.2/wx/generic/paletteg.h /usr/include/wx-3.2/wx/accel.h \
 /usr/include/wx-3.2/wx/gtk/accel.h \
 /usr/include/wx-3.2/wx/generic/accel.h \
 /usr/include/wx-3.2/wx/gtk/window.h /usr/include/wx-3.2/wx/containr.h \
 /usr/include/wx-3.2/wx/panel.h /usr/include/wx-3.2/wx/generic/panelg.h \
 /usr/include/wx-3.2/wx/bitmap.h /usr/include/wx-3.2/wx/image.h \
 /usr/include/wx-3.2/wx/imagbmp.h /usr/include/wx-3.2/wx/imagpng.h \
 /usr/include/wx-3.2/wx/imaggif.h /usr/include/wx-3.2/wx/imagpcx.h \
 /usr/include/wx-3.2/wx/imagjpeg.h /usr/include/wx-3.2/wx/imagtga.h \
 /usr/include/wx-3.2/wx/imagtiff.h /usr/include/wx-3.2/wx/imagpnm.h \
 /usr/include/wx-3.2/wx/imagxpm.h /usr/include/wx-3.2/wx/imagiff.h \
 /usr/include/wx-3.2/wx/gtk/bitmap.h /usr/include/wx-3.2/wx/toplevel.h \
 /usr/include/wx-3.2/wx/nonownedwnd.h \
 /usr/include/wx-3.2/wx/gtk/nonownedwnd.h \
 /usr/include/wx-3.2/wx/iconbndl.h /usr/include/wx-3.2/wx/icon.h \
 /usr/include/wx-3.2/wx/iconloc.h /usr/include/wx-3.2/wx/generic/icon.h \
 /usr/include/wx-3.2/wx/weakref.h /usr/include/wx-3.2/wx/meta/int2type.h \
 /usr/include/wx-3.2/wx/gtk/toplevel.h /usr/include/wx-3.2/wx/frame.h \
 /usr/include/wx-3.2/wx/statusbr.h /usr/include/wx-3.2/wx/control.h \
 /usr/include/wx-3.2/wx/gtk/control.h \
 /usr/include/wx-3.2/wx/generic/statusbr.h /usr/include/wx-3.2/wx/pen.h \
 /usr/include/wx-3.2/wx/peninfobase.h /usr/include/wx-3.2/wx/gtk/pen.h \
 /usr/include/wx-3.2/wx/gtk/frame.h /usr/include/wx-3.2/wx/bmpbndl.h \
 /usr/include/wx-3.2/wx/dc.h /usr/include/wx-3.2/wx/brush.h \
 /usr/include/wx-3.2/wx/gtk/brush.h \
 /usr/include/wx-3.2/wx/affinematrix2d.h \
 /usr/include/wx-3.2/wx/affinematrix2dbase.h \
 /usr/include/wx-3.2/wx/geometry.h /usr/include/wx-3.2/wx/dcclient.h \
 /usr/include/wx-3.2/wx/dcmemory.h /usr/include/wx-3.2/wx/dcprint.h \
 /usr/include/wx-3.2/wx/dcscreen.h /usr/include/wx-3.2/wx/button.h \
 /usr/include/wx-3.2/wx/anybutton.h \
 /usr/include/wx-3.2/wx/gtk/anybutton.h \
 /usr/include/wx-3.2/wx/gtk/button.h /usr/include/wx-3.2/wx/menuitem.h \
 /usr/include/wx-3.2/wx/gtk/menuitem.h /usr/include/wx-3.2/wx/menu.h \
 /usr/include/wx-3.2/wx/gtk/menu.h /usr/include/wx-3.2/wx/dialog.h \
 /usr/include/wx-3.2/wx/sharedptr.h /usr/include/wx-3.2/wx/atomic.h \
 /usr/include/wx-3.2/wx/gtk/dialog.h /usr/include/wx-3.2/wx/settings.h \
 /usr/include/wx-3.2/wx/msgdlg.h /usr/include/wx-3.2/wx/stockitem.h \
 /usr/include/wx-3.2/wx/generic/msgdlgg.h \
 /usr/include/wx-3.2/wx/gtk/msgdlg.h /usr/include/wx-3.2/wx/dataobj.h \
 /usr/include/wx-3.2/wx/gtk/dataform.h \
 /usr/include/wx-3.2/wx/gtk/dataobj.h \
 /usr/include/wx-3.2/wx/gtk/dataobj2.h /usr/include/wx-3.2/wx/ctrlsub.h \
 /usr/include/wx-3.2/wx/bmpbuttn.h /usr/include/wx-3.2/wx/gtk/bmpbuttn.h \
 /usr/include/wx-3.2/wx/checkbox.h /usr/include/wx-3.2/wx/gtk/checkbox.h \
 /usr/include/wx-3.2/wx/checklst.h /usr/include/wx-3.2/wx/listbox.h \
 /usr/include/wx-3.2/wx/gtk/listbox.h \
 /usr/include/wx-3.2/wx/gtk/checklst.h /usr/include/wx-3.2/wx/choice.h \
 /usr/include/wx-3.2/wx/gtk/choice.h /usr/include/wx-3.2/wx/scrolbar.h \
 /usr/include/wx-3.2/wx/gtk/scrolbar.h /usr/include/wx-3.2/wx/stattext.h \
 /usr/include/wx-3.2/wx/gtk/stattext.h /usr/include/wx-3.2/wx/statbmp.h \
 /usr/include/wx-3.2/wx/gtk/statbmp.h /usr/include/wx-3.2/wx/statbox.h \
 /usr/include/wx-3.2/wx/gtk/statbox.h /usr/include/wx-3.2/wx/radiobox.h \
 /usr/include/wx-3.2/wx/gtk/radiobox.h /usr/include/wx-3.2/wx/radiobut.h \
 /usr/include/wx-3.2/wx/gtk/radiobut.h /usr/include/wx-3.2/wx/textctrl.h \
 /usr/include/wx-3.2/wx/textentry.h \
 /usr/include/wx-3.2/wx/gtk/textentry.h /usr/include/wx-3.2/wx/ioswrap.h \
 /usr/include/c++/12/iostream /usr/include/c++/12/ostream \
 /usr/include/c++/12/ios /usr/include/c++/12/bits/basic_ios.h \
 /usr/include/c++/12/bits/locale_facets.h /usr/include/c++/12/cwctype \
 /usr/include/x86_64-linux-gnu/c++/12/bits/ctype_base.h \
 /usr/include/x86_64-linux-gnu/c++/12/bits/ctype_inline.h \
 /usr/include/c++/12/bits/locale_facets.tcc \
 /usr/include/c++/12/bits/basic_ios.tcc \
 /usr/include/c++/12/bits/ostream.tcc /usr/include/c++/12/istream \
 /usr/include/c++/12/bits/istream.tcc \
 /usr/include/wx-3.2/wx/gtk/textctrl.h /usr/include/wx-3.2/wx/slider.h \
 /usr/include/wx-3.2/wx/gtk/slider.h /usr/include/wx-3.2/wx/gauge.h \
 /usr/include/wx-3.2/wx/gtk/gauge.h /usr/include/wx-3.2/wx/scrolwin.h \
 /usr/include/wx-3.2/wx/gtk/scrolwin.h /usr/include/wx-3.2/wx/dirdlg.h \
 /usr/include/wx-3.2/wx/gtk/dirdlg.h /usr/include/wx-3.2/wx/toolbar.h \
 /usr/include/wx-3.2/wx/tbarbase.h /usr/include/wx-3.2/wx/gtk/toolbar.h \
 /usr/include/wx-3.2/wx/combobox.h /usr/include/wx-3.2/wx/gtk/combobox.h \
 /usr/include/wx-3.2/wx/layout.h /usr/include/wx-3.2/wx/sizer.h \
 /usr/include/wx-3.2/wx/choicdlg.h \
 /usr/include/wx-3.2/wx/generic/choicdgg.h \
 /usr/include/wx-3.2/wx/textdlg.h \
 /usr/include/wx-3.2/wx/generic/textdlgg.h \
 /usr/include/wx-3.2/wx/valtext.h /usr/include/wx-3.2/wx/filedlg.h \
 /usr/include/wx-3.2/wx/gtk/filedlg.h \
 /usr/include/wx-3.2/wx/gtk/filectrl.h /usr/include/wx-3.2/wx/filectrl.h \
 /usr/include/wx-3.2/wx/mdi.h /usr/include/wx-3.2/wx/gtk/mdi.h \
 /work/main/src/TicTacToe.h
